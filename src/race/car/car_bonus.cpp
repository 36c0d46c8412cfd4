/*
 * Applies a pick-up's effect to the static ammunition, rocket and hit point values, after collect
 * has removed the object and played its sound. Repairs end in winIfTruckFixed, which must see the
 * new hit points.
 */
#include "race/car/car_bonus.h"

#include "profile/arithmetic.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "race/car/car.h"
#include "race/guns/car_shoot.h"
#include "race/hud/ammo_bar.h"
#include "race/hud/hp_bar.h"
#include "race/race_sound.h"

using namespace engine;

namespace {

void refillMagazine() {
    CarShoot::currentBK = std::min(profile::plus(CarShoot::currentBK, CarBonus::cartridges), CarShoot::BK);
    AmmoBar::bonustime += 1.5f;
}

void repairCar() {
    const int points = profile::installed(Part::ZizeRepair) ? CarBonus::betterRepair : CarBonus::repair;
    // Capped at the full hit points: 110 of 120 plus 25 gives 120. winIfTruckFixed relies on
    // reaching that cap.
    Car::currentHP = std::min(Car::currentHP + static_cast<float>(points), Car::HP);
    HPBar::greentime = 1.5f;
    winIfTruckFixed();
}

} // namespace

void CarBonus::onStart() {
    Cam = requireNamed("Main Camera");
}

void CarBonus::onTrigger(Object& other) {
    if (other.nameHas("Patroni")) {
        collect(other, soundPatroni);
        refillMagazine();
    }
    if (other.nameHas("HP")) {
        collect(other, soundHP);
        repairCar();
    }
    if (other.nameHas("Rockbon")) {
        collect(other, soundHP);
        // The time is set, not added, so a second pick-up restarts the rocket fire instead of
        // lengthening it.
        Car::Rocketsbonus = profile::wears(carNumber::Razudu, 4) ? 12 : 6;
        refillMagazine();
    }
}

void CarBonus::collect(Object& pickUp, Clip sound) const {
    pickUp.destroy();
    playAtCamera(sound, *Cam);
}

void winIfTruckFixed() {
    if (LevelInfo::LevelName == levelName::FixTruck && LevelInfo::playing() && Car::currentHP >= Car::HP)
        LevelInfo::winStage();
}
