/*
 * Spends one waiting box per frame. A random paint slot is drawn first, and the current car's
 * record then decides between putting that paint on sale and falling back to a consumable prize.
 */
#include "race/level/lotereya.h"

#include "engine/core/random.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"
#include "race/level/slowmo.h"

using namespace engine;

namespace {

/// Afresh, if the last box brought the same prize.
void announce(Object& notice) {
    notice.hide().show();
}

} // namespace

void Lotereya::onFrame() {
    if (lots <= 0)
        return;
    Slowmo::Slow = 100;
    // The upper bound is excluded, so `k` runs from 0 to 5, which fits `notices.p` and stands for
    // paints 2 to 7.
    P(random::integer(0, paints));
    --lots;
    profile::raise(LevelInfo::progressBoxes, "progressBoxes");
}

void Lotereya::P(int k) {
    CarRecord* car = profile::chosenCar();
    if (!car)
        return;
    const int paint = firstPaint + k;
    if (car->Paint[paint] != paintState::Locked) {
        OLD();
        return;
    }
    car->setPaintState(paint, paintState::Buyable);
    announce(*notices.p[k]);
}

void Lotereya::OLD() {
    // Draws 1, 2 or 3, since 4 is excluded; `default` is therefore the 3.
    switch (random::integer(1, 4)) {
    case 1:
        profile::addMoney(moneyPrize);
        announce(*notices.money);
        break;
    case 2:
        profile::addBoosters(booster::AutoRepair, regenPrize);
        announce(*notices.regen);
        break;
    default:
        profile::addBatteries(batteryPrize);
        announce(*notices.battery);
    }
}
