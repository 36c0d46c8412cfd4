/*
 * Reads the saved profile into the shared fields: locks, settings, cars, belongings and counters,
 * in the order that loadProfile sets. An absent key falls back to a starting amount, to zero, or
 * to what memory already holds, depending on the field.
 */
#include "profile/loading.h"

#include "engine/device/device.h"
#include "engine/save/prefs.h"
#include "profile/cars/cars.h"
#include "profile/cars/progression.h"
#include "profile/saving.h"

using namespace engine;
using namespace MainMenu;

namespace profile {
namespace {

// What a new player starts with. The boosters are those for money and for experience.
constexpr int firstMoney = 100, firstBatteries = 10, firstBoosters = 5;
/// As the player sees it.
constexpr int tankSize = 100;

// A `carlast` of 0 means that there is no car to give back. The store zeroes it in memory and in
// the save, so choose has to come first, and the next load then leaves the choice alone.
void restoreOwnCar() {
    CarSelect::carlast = load("last", CarSelect::carlast);
    if (CarSelect::carlast == 0)
        return;
    CarSelect::choose(CarSelect::carlast);
    store(CarSelect::carlast, "last", 0);
}

// An absent key unlocks, while a saved number other than 0 or 1 leaves the flag as it was.
void loadLock(bool& locked, const char* key) {
    const int saved = load(key, 0);
    if (saved == 0 || saved == 1)
        locked = saved == 1;
}

void loadCar(CarRecord& car) {
    for (int paint = 1; paint <= lastPaint; ++paint)
        car.Paint[paint] = load(car.paintKey(paint), car.Paint[paint]);
    car.exp = load(car.facts->expKey, 0);
    car.Enhance = load(car.enhanceKey(), 0);
    for (int stat = carStat::Damage; stat <= carStat::Cooldown; ++stat)
        car.Stat[stat] = load(car.statKey(stat), 0);
}

void loadCars() {
    restoreOwnCar();
    CarSelect::load();
    colbuy = load("colbuy", 0);
    rodbuy = load("rodbuy", 0);
    kmzbuy = load("kmzbuy", 0);
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i] = load(partTable[i].key, parts[i]);
    // Reset so that a second load does not count the cars twice. The levels are updated after the
    // loop, once the experience of all the cars is in.
    SumExp = 0;
    for (CarRecord& car : cars) {
        loadCar(car);
        SumExp = plus(SumExp, car.exp);
    }
    updateLevels();
    CurrentCarTTH();
}

float loadVolume(const char* key) {
    return prefs::has(key) ? prefs::readFloat(key) : 1;
}

void loadSettings() {
    loadLanguage();
    checkRus = true;
    mus = loadVolume("mus");
    MainMenu::sound = loadVolume("sound");
    buttons = load("buttons", 1);
    crashscreen = load("crashscreen", 1);
}

void loadBelongings() {
    money = load("money", firstMoney);
    battery = load("battery", firstBatteries);
    for (Resource resource : resources)
        amountOf(resource) = load(nameOf(resource), 0);
    // Boosters 1 and 2 start at 5, and 3 to 6 at 0.
    for (int number = booster::Money; number <= booster::Oil; ++number)
        bonus[number] = load("bonus" + std::to_string(number), number <= booster::Experience ? firstBoosters : 0);
    bon4mode = load("bon4mode", 1);
    bon5mode = load("bon5mode", 50);
    bon6mode = load("bon6mode", 1);
}

void loadCounters() {
    score = load("score", 0);
    Addcount = load("Addcount", 0);
    // Each paid advert adds one to it and saves it; started afresh, it would count from 1 again after a launch.
    LevelAddcount = load("LevelAddcount", 0);
    // No field is filled for these. raiseStored reads its key without a fallback, so an absent one
    // is created here as 0.
    for (const char* key : {"batteryConsumption", "batteryIncome", "tankKills"})
        if (!prefs::has(key))
            prefs::writeInt(key, 0);
}

} // namespace

void loadLanguage() {
    rus = load("rus", device::language() == "ru" ? 1 : 0);
}

void loadProfile() {
    // 3 × 100 = 300 units, which the player sees as 100.
    MAXpetrol = petrolCoef * tankSize;
    loadLock(LockedCar, "LockedCar");
    loadLock(LockedSet, "LockedSet");
    // The cars come after the language, in which their next enhancement is written.
    loadSettings();
    loadCars();
    loadBelongings();
    loadCounters();
}

} // namespace profile
