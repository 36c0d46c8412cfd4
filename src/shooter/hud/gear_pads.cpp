/*
 * Sets the weapon pictures and the heavy pad once at the start, but reads the turret and the mines
 * in every frame, as they change during play.
 */
#include "shooter/hud/gear_pads.h"

#include "shooter/weapons/player_shooting.h"

using namespace engine;

void GearPads::onStart() {
    // Slot numbers start at 1, the array's indices at 0.
    for (int number = weapons::pistolSlot; number <= weapons::heavySlot; ++number)
        view_.weapons[number - 1]->picture = view_.pictureOf(PlayerShooting::slot(number).weapon);
    view_.heavyPad->setActive(PlayerShooting::SUPERGUN != weapons::none);
}

void GearPads::onFrame() {
    constexpr float usedUpAlpha = 0.3f;
    view_.turret->setActive(PlayerShooting::turret);
    view_.mine->color.a = PlayerShooting::curmines > 0 ? 1 : usedUpAlpha;
    view_.mineCount->text = "×" + std::to_string(PlayerShooting::curmines);
}
