/*
 * Plays a clip once as its object starts, at its own gain times the sound setting as it stands at
 * that moment.
 */
#include "shooter/play_sound.h"

#include "engine/core/object.h"
#include "engine/sound/sound_source.h"
#include "profile/main_menu.h"

using namespace engine;

void PlaySound::addTo(Object& object, Clip effect, float gain) {
    object.add<SoundSource>();
    object.add<PlaySound>(effect, gain);
}

void PlaySound::onStart() {
    auto& audio = object().get<SoundSource>();
    audio.playOnce(sound, volume * MainMenu::sound);
}
