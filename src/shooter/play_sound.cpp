#include "shooter/play_sound.h"

#include "engine/core/object.h"
#include "engine/sound/sound_source.h"
#include "profile/main_menu.h"

using namespace engine;

void PlaySound::onStart() {
    object().get<SoundSource>().playOnce(sound, volume * MainMenu::sound);
}
