/*
 * Turns experience and enhancement into levels, and prepares the chosen car's numbers for play and
 * the stat screen. `CarLvl` leaves its result in the shared `lvl`, from which `updateLevels` fills
 * each record. Call `updateLevels` before `CurrentCarTTH`, which copies the stored `Lvl` without
 * working it out again.
 */
#include "profile/cars/progression.h"

#include "engine/save/prefs.h"
#include "profile/bilingual.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

using namespace engine;

namespace MainMenu {
namespace {

struct ExperienceBand {
    int from;
    int firstLevel;
    int perLevel;
};

// Bands must ascend by `from`, since the search keeps the last one passed. Each `firstLevel` is
// what the band before reaches there, so levels never jump: 2,000 experience gives 2,000 / 200 =
// 10 in the first band, and 6,000 gives 20 + 1,000 / 500 = 22.
constexpr auto experienceCurve = std::to_array<ExperienceBand>({
    {0, 0, 200},
    {2'000, 10, 300},
    {5'000, 20, 500},
    {10'000, 30, 1'000},
    {30'000, 50, 1'400},
    {100'000, 100, 2'000},
    {200'000, 150, 3'000},
    {350'000, 200, 7'500},
});

struct EnhancementCost {
    int type;
    int amount;
};

// By the enhancement that the car has. The last entry stands for "no more".
// clang-format off
constexpr std::array<EnhancementCost, maxEnhance + 1> enhancementCosts{{
    {1, 5}, {1, 10}, {1, 15}, {1, 20}, {1, 30},
    {2, 3}, {2, 4}, {2, 5}, {2, 6},
    {3, 2}, {3, 4}, {3, 6}, {3, 8}, {3, 10}, {3, 15}, {3, 20}, {3, 30},
    {4, 1}, {4, 3}, {4, 5}, {4, 0},
}};
// clang-format on

int experienceLevel(int experience) {
    ExperienceBand band = experienceCurve.front();
    for (const ExperienceBand& next : experienceCurve)
        if (experience > next.from)
            band = next;
    return band.firstLevel + (experience - band.from) / band.perLevel;
}

void showEnhancement(const EnhancementView& view) {
    for (int type = 1; const Ref<Object>& icon : view.enchanceRes)
        icon->setActive(type++ == enchanceResType);
    // The cast keeps the fraction: an enhancement of 5 gives 0.25, where whole numbers would give
    // 0.
    view.enchanceBar->setLocalScale({static_cast<float>(curEnhance) / maxEnhance, 1});
    view.resetText->text = Bilingual{"сброс", "reset"}.text();
    view.enchanceText->text = Bilingual{"усилить", "enchance"}.text();
    view.enchanceResNumText->text = std::to_string(enchanceResNum);
}

} // namespace

void CarLvl(int E, int enchanced) {
    lvl = profile::plus(experienceLevel(E), enchanced);
    LevelInfo::progressMaxCarLvl = std::max(LevelInfo::progressMaxCarLvl, lvl);
}

void updateLevels() {
    for (CarRecord& car : cars) {
        CarLvl(car.exp, car.Enhance);
        car.Lvl = lvl;
    }
}

void CurrentCarTTH() {
    for (CarRecord& car : cars) {
        // Starts from zero so that repeated calls don't add the same points twice.
        car.LvlStat = 0;
        for (int points : car.Stat)
            car.LvlStat = profile::plus(car.LvlStat, points);
    }
    // With no chosen car, the numbers copied last stay in place and are priced below.
    if (const CarRecord* car = profile::chosenCar()) {
        curLvl = car->Lvl;
        curLvlStat = car->LvlStat;
        curStat = car->Stat;
        curEnhance = car->Enhance;
    }
    // An enhancement outside the range, as a save may hold, takes the last entry instead of
    // reading past the table.
    const bool priced = curEnhance >= 0 && curEnhance < maxEnhance;
    const EnhancementCost cost = enhancementCosts[priced ? curEnhance : maxEnhance];
    enchanceResType = cost.type;
    enchanceResNum = cost.amount;
    if (enhancementView.enchanceBar)
        showEnhancement(enhancementView);
}

void SaveTTH() {
    for (const CarRecord& car : cars) {
        prefs::writeInt(car.enhanceKey(), car.Enhance);
        for (int stat = carStat::Damage; stat <= carStat::Cooldown; ++stat)
            prefs::writeInt(car.statKey(stat), car.Stat[stat]);
    }
}

} // namespace MainMenu
