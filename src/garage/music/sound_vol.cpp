/*
 * Multiplies the share by the effects volume once, at the start; a later change of the setting is
 * not followed here.
 */
#include "garage/music/sound_vol.h"

#include "engine/core/object.h"
#include "profile/main_menu.h"

void SoundVol::onStart() {
    object().get<engine::SoundSource>().volume = vol * MainMenu::sound;
}
