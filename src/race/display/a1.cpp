/*
 * Shows one chosen number as digits and refreshes it each frame. Values that read can supply are
 * fetched anew every time; the two that it cannot are worked out once in onStart and then live on
 * in num.
 */
#include "race/display/a1.h"

#include "profile/cars/cars.h"
#include "profile/levels/results.h"
#include "profile/saving.h"
#include "race/car/car.h"
#include "race/enemies/level_gameplay.h"
#include "race/guns/car_shoot.h"
#include "race/hud/dist.h"

using namespace engine;

void a1::onStart() {
    MainMenu::money = profile::load("money", MainMenu::money);
    if (value == tankKills)
        num = prefs::readInt("tankKills");
    // The 0.5 makes this a floating-point division, rounded down only at the end: a curPetrol of
    // 30 with a petrolCoef of 2 gives 7.5 and shows 7.
    if (value == halfpet)
        num = floorToInt(MainMenu::curPetrol * 0.5 / MainMenu::petrolCoef);
    // Fills the digits at once, without waiting for the first frame.
    onFrame();
}

void a1::onFrame() {
    // With nothing read, the last number stays. The cap is stored as well: 1234 under Limit_999
    // leaves 999 in num.
    num = std::min<int>(read().value_or(num), limit);
    row.show(std::to_string(num));
}

std::optional<int> a1::read() const {
    // clang-format off
    switch (value) {
    case mon:                 return MainMenu::money;
    case bat:                 return MainMenu::battery;
    case pet:                 return MainMenu::petrol / MainMenu::petrolCoef;
    case curpet:              return MainMenu::curPetrol / MainMenu::petrolCoef;
    case finish:              return Dist::FinDist;
    case SurvivalHard:        return LevelGameplay::SurvivalHard;
    // The hundredth keeps a float just short of 0.15 from showing as 14.
    case addDamage:           return floorToInt(MainMenu::addDamage * 100 + 0.01f);
    case HP:                  return floorToInt(Car::currentHP);
    case bullet:              return CarShoot::currentBK;
    case levExp:              return Results::levelExp;
    case levMon:              return Results::levelMoney;
    case БатарейкиЗаБосса:    return Results::BossBattery;
    case РесурсыЗаБосса:      return Results::BossResourcesNum;
    case МеталлоломЗаУровень: return Results::levelScrapmetal;
    case curCarLvl:           return MainMenu::curLvl;
    case curCarLvlAvail:      return profile::minus(MainMenu::curLvl, MainMenu::curLvlStat);
    case bon1: case bon2: case bon3: case bon4: case bon5: case bon6:
        // Relies on bon1 to bon6 being consecutive in the enum: bon1 reads index 1 and bon6 index
        // 6. The curStat line below works the same way.
        return MainMenu::bonus[value - bon1 + 1];
    case curStat1: case curStat2: case curStat3: case curStat4: case curStat5:
        return MainMenu::curStat[value - curStat1 + 1];
    case exp:
        if (const CarRecord* car = profile::chosenCar())
            return car->exp;
        // Without a chosen car nothing is returned, so the counter keeps its number.
        break;
    case halfpet: case tankKills:
        break;
    }
    // clang-format on
    return std::nullopt;
}
