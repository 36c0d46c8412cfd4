/*
 * Shows the player's health as a bar and pays hit points back over time. Each frame starts from
 * the colour for the current health share; flash and then autoRepair shift the shared R, G and B,
 * and the clamped result goes to both sprites. The order matters, because each step works on what
 * the one before left. onGui lays its tints over the whole screen separately.
 */
#include "race/hud/hp_bar.h"

#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"
#include "race/abilities/sposobnosti.h"
#include "race/car/car.h"
#include "race/car/car_bonus.h"
#include "race/hud/health_color.h"

using namespace engine;

namespace {

/// Seconds for each point.
float autoRepairPeriod() {
    return profile::wears(carNumber::Zize, 3) || profile::wears(carNumber::Vrell, 7) ? 2 : 3;
}

} // namespace

void HPBar::onStart() {
    damagetime = greentime = 0;
    // The strip is sized only here, so Car::HP must be settled by now.
    parts_.statik->setLocalScale(scaleFor(Car::HP));
}

void HPBar::onFrame() {
    object().setLocalScale(scaleFor(Car::currentHP));

    const Color base = healthColor(Car::currentHP / Car::HP);
    R = base.r;
    G = base.g;
    B = base.b;

    // Read before flash counts greentime down, so the signs still show in the frame that ends a
    // repair.
    const bool repairing = greentime > 0;
    flash();
    const bool pulsing = autoRepair();
    giveBackMeleeDamage();

    const bool betterKit = profile::installed(Part::ZizeRepair);
    parts_.arrowup->setActive(repairing || pulsing);
    parts_.hpbonus->setActive(repairing && !betterKit);
    parts_.Krazhpbonus->setActive(repairing && betterKit);

    // The shifts can push a channel far out of range, so the clamp comes after all of them.
    R = clamp01(R);
    G = clamp01(G);
    B = clamp01(B);
    parts_.sprite1->color = parts_.sprite2->color = {R, G, B, parts_.sprite1->color.a};
}

void HPBar::flash() {
    if (damagetime > 0) {
        damagetime -= time::frame();
        // With 0.1 seconds left red gains 1.5 while green and blue lose 1, which gives pure red
        // whatever the base was.
        R += 15 * damagetime;
        G -= 10 * damagetime;
        B -= 10 * damagetime;
    }
    if (greentime > 0) {
        greentime -= time::frame();
        R -= greentime;
        G += greentime;
        B += 0.5f * greentime;
    }
}

bool HPBar::autoRepair() {
    // A bon5mode of 50 lets the repair run below half health.
    MainMenu::bon5 = Car::currentHP / Car::HP < static_cast<float>(MainMenu::bon5mode) / 100;
    // The start screen keeps resetting the wrecked truck's health, so a booster spent there would buy nothing.
    const bool running = MainMenu::bonus[booster::AutoRepair] > 0 && MainMenu::bon5 && Car::currentHP < Car::HP &&
                         LevelInfo::LevelStatus != status::Start;
    parts_.reginfo->setActive(running);
    if (!running)
        return false;

    regentimer += time::frame();
    if (regentimer >= autoRepairPeriod()) {
        // Subtracting the period, not zeroing the timer, carries the surplus over and keeps the
        // rate even when frames are uneven.
        regentimer -= autoRepairPeriod();
        Car::currentHP += 1;
        profile::addBoosters(booster::AutoRepair, -1);
        winIfTruckFixed();
    }
    if (regentimer > 0.5f)
        return false;
    R += 0.5f - regentimer;
    G += 0.5f - regentimer;
    // Blue is set, not added to: 0.1 seconds into the pulse it is 0.8, whatever flash left there.
    B = 1 - 2 * regentimer;
    return true;
}

void HPBar::giveBackMeleeDamage() {
    if (Car::meleeRegen > 0) {
        // What is owed can't exceed the health that is missing, so healing from elsewhere shrinks
        // it.
        Car::meleeRegen = std::min(Car::meleeRegen, Car::HP - Car::currentHP);
        if (meleeRegentimer > 0)
            meleeRegentimer -= time::frame();
        // A debt of 1 or less is not paid out, though the bar still shows it.
        if (meleeRegentimer <= 0 && Car::meleeRegen > 1) {
            Car::currentHP += 1;
            Car::meleeRegen -= 1;
            // A higher coefficient shortens the wait: at 2 a point takes 0.5 seconds, or 0.25 for
            // Zuvudo.
            meleeRegentimer += (CarSelect::carnumber == carNumber::Zuvudo ? 0.5f : 1.f) / Car::meleeRegenCoef;
        }
    }
    // With nothing owed the bar is put away, or its last length would show through the next wound.
    parts_.meleeBar->setLocalScale(scaleFor(Car::meleeRegen > 0 ? Car::currentHP + Car::meleeRegen : 0, 1.5f));
}

void HPBar::onGui() {
    if (damagetime > 0 && LevelInfo::playing()) {
        // The alpha is 1 with 0.4 seconds left and never fades below 0.2, so the tint ends with a
        // small step.
        gui::setColor({0.5f, 0, 0, 2 * damagetime + 0.2f});
        gui::image(wholeScreen, parts_.bloodscreen);
    }
    if (CarSelect::carnumber == carNumber::HotRod && Sposobnosti::sp2 == Sposobnosti::running) {
        gui::setColor({0.5f, 0.3f, 0, 0.2f});
        gui::image(wholeScreen, parts_.bloodscreen);
    }
}
