#pragma once

#include "engine/core/object.h"
#include "engine/sound/sound_source.h"
#include "profile/main_menu.h"

namespace scenes {

/// Plays a clip each time the object is shown, at `gain` times the player's sound volume.
inline void playWhenShown(engine::Object& object, engine::Clip clip, float gain = 1) {
    engine::SoundSource& source = object.add<engine::SoundSource>(clip);
    source.volume = gain * MainMenu::sound;
    source.autoPlay = true;
}

} // namespace scenes
