/*
 * Sizes the bar from the cartridge count each frame, and shows the two signs from shared values
 * that onStart resets for each race.
 */
#include "race/hud/ammo_bar.h"

#include "race/guns/car_shoot.h"

using namespace engine;

void AmmoBar::onStart() {
    bonustime = 0;
    RazuduDpm = false;
}

void AmmoBar::onFrame() {
    object().setLocalScale(scaleFor(CarShoot::currentBK));
    bonus->setActive(bonustime >= 0);
    if (bonustime >= 0)
        bonustime -= time::frame();
    Dpm->setActive(RazuduDpm);
}
