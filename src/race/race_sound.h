#pragma once

#include "engine/core/object.h"
#include "engine/sound/sound_source.h"
#include "profile/main_menu.h"

/// The race plays its sounds at the camera, at `gain` times the player's sound volume.
inline void playAtCamera(engine::Clip clip, const engine::Object& camera, float gain = 1) {
    engine::sound::playAt(clip, camera.position(), gain * MainMenu::sound);
}
