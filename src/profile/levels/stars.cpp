/*
 * Turns records and long-term counters into stars. tallies pairs the current numbers with their
 * thresholds, Tally::stars counts those reached, and calculateStars adds tasks and sets into the
 * shared `stars`. loadProgress fills records and counters but leaves `stars` alone; SkinKol, which
 * also needs the cars loaded, has to run after it to refresh the total.
 */
#include "profile/levels/stars.h"

#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

#include <fmt/core.h>

namespace LevelInfo {
namespace {

/// Each is named after the number that it is compared with.
namespace thresholds {
// The lists have to ascend, since stars are found by binary search. Their lengths set how many
// stars exist: 10 + 6 × 5 = 40 from tasks and 11 × 3 = 33 from records, together the 73 of
// `allStars`, which must change with them.
constexpr std::array Survival1Record{50, 75, 100};
constexpr std::array Shooter1Record{200, 500, 1'000};
constexpr std::array Shooter2Record{500, 1'000, 5'000};
constexpr std::array BossRecord{1, 3, 10};
constexpr std::array progressSumExp{2'000, 5'000, 10'000, 20'000, 30'000, 50'000, 100'000, 200'000, 320'000, 500'000};
constexpr std::array progressMaxCarLvl{10, 25, 50, 75, 100};
constexpr std::array progressEnemyCars{100, 1'000, 10'000, 50'000, 100'000};
constexpr std::array progressZombieKills{100, 1'000, 10'000, 50'000, 100'000};
constexpr std::array progressSumSkins{10, 20, 30, 50, 70};
constexpr std::array progressDailyObjectives{3, 7, 15, 30, 50};
constexpr std::array progressBoxes{5, 20, 50, 200, 500};
} // namespace thresholds

void calculateStars() {
    const Tallies now = tallies();
    int ObjectivesStars = 0;
    for (const Tally& task : {now.SumExpStars, now.MaxCarLvlStars, now.EnemyCarsStars, now.ZombieKillsStars,
                              now.SumSkinsStars, now.DailyObjectivesStars, now.BoxesStars})
        ObjectivesStars += task.stars();
    // The records of sets 1 to 4 come from the save and could be any int, so these sums go through
    // the saturating plus.
    int SetsStars = 0;
    for (const LevelSet& set : levelSets)
        SetsStars = profile::plus(SetsStars, SetStar(set));
    stars = profile::plus(ObjectivesStars, SetsStars);
}

} // namespace

int Tally::stars() const {
    // upper_bound finds the first threshold above the value, so reaching one exactly earns it: 75
    // against 50, 75 and 100 gives two stars. An empty list gives none.
    return static_cast<int>(std::ranges::upper_bound(thresholds, value) - thresholds.begin());
}

int Tally::target() const {
    return stars() < std::ssize(thresholds) ? thresholds[stars()] : value;
}

// The values are copies and go stale when a record changes, so take a new set for each use. The
// thresholds are spans over static arrays and stay valid.
Tallies tallies() {
    Tallies now{
        .Survival1Stars = {Survival1Record, thresholds::Survival1Record},
        .Shooter1Stars = {Shooter1Record, thresholds::Shooter1Record},
        .Shooter2Stars = {Shooter2Record, thresholds::Shooter2Record},
        .SumExpStars = {MainMenu::SumExp, thresholds::progressSumExp},
        .MaxCarLvlStars = {progressMaxCarLvl, thresholds::progressMaxCarLvl},
        .EnemyCarsStars = {progressEnemyCars, thresholds::progressEnemyCars},
        .ZombieKillsStars = {progressZombieKills, thresholds::progressZombieKills},
        .SumSkinsStars = {progressSumSkins, thresholds::progressSumSkins},
        .DailyObjectivesStars = {progressDailyObjectives, thresholds::progressDailyObjectives},
        .BoxesStars = {progressBoxes, thresholds::progressBoxes},
    };
    for (std::size_t boss = 0; boss < BossRecord.size(); ++boss)
        now.BossStars[boss] = {BossRecord[boss], thresholds::BossRecord};
    return now;
}

// `number` counts from 1. In the boss set it has to lie within the ranked bosses, or at() throws.
Tally levelRecord(int set, int number) {
    const Tallies now = tallies();
    switch (set) {
    case setNumber::Challenge:
        return now.Survival1Stars;
    case setNumber::Locations:
        return number == 1 ? now.Shooter1Stars : now.Shooter2Stars;
    case setNumber::Bosses:
        return now.BossStars.at(number - 1);
    default:
        return {};
    }
}

int SetStar(const LevelSet& set) {
    if (set.number <= std::ssize(SetRecord))
        return SetRecord.at(set.number - 1);
    // Levels without a record add 0 through the empty tally. Boss wins of 1, 4 and 10 give 1 + 2 +
    // 3 = 6.
    int sum = 0;
    for (int number = 1; number <= set.levels; ++number)
        sum += levelRecord(set.number, number).stars();
    return sum;
}

void loadProgress() {
    for (const LevelSet& set : levelSets)
        if (hasProgress(set.number))
            SetProgress[set.number] = profile::load(progressKey(set.number), 1);
    for (std::size_t i = 0; i < SetRecord.size(); ++i)
        SetRecord[i] = profile::load(fmt::format("Set{}Record", i + 1), 0);
    for (std::size_t i = 0; i < BossRecord.size(); ++i)
        BossRecord[i] = profile::load(bossRecordKey(bossId::ranked[i]), 0);
    Survival1Record = profile::load("Survival1Record", 0);
    Shooter1Record = profile::load("Shooter1Record", 0);
    Shooter2Record = profile::load("Shooter2Record", 0);
    progressEnemyCars = profile::load("progressEnemyCars", 0);
    progressZombieKills = profile::load("progressZombieKills", 0);
    progressDailyObjectives = profile::load("progressDailyObjectives", 0);
    progressBoxes = profile::load("progressBoxes", 0);
}

// Counts afresh, so repeated calls do not add up. Two finished car sets, one bought car and seven
// owned paints give 1 + 2 + 1 + 7 = 11, past the first threshold of 10. The stars come last
// because the skins are one of the tasks.
void SkinKol() {
    // The first car is the player's from the start.
    progressSumSkins = 1;
    for (const LevelSet& set : levelSets)
        progressSumSkins += isCarSet(set) && setFinished(set.number);
    for (int bought : {MainMenu::colbuy, MainMenu::rodbuy, MainMenu::kmzbuy})
        progressSumSkins += bought > 0;
    for (const CarRecord& car : MainMenu::cars)
        for (int paint = 1; paint <= lastPaint; ++paint)
            progressSumSkins += car.Paint[paint] == paintState::Owned;
    calculateStars();
}

} // namespace LevelInfo
