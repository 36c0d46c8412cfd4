/*
 * Plays the levels with an autoplayer to show that they can be won with a modest garage, and
 * leaves many of them untouched to show that they are then lost. garageAt() picks a car and its
 * improvements for a level, saveWith() turns them into saved keys, and each attempt starts a
 * Session of its own from these. mostly() repeats an attempt with other seeds, so that a single
 * lucky or unlucky run does not settle a test.
 */
#include "attempt.h"
#include "profile/cars/cars.h"
#include "profile/levels/catalogue.h"
#include "profile/levels/level_info.h"
#include "support/journeys.h"

#include <algorithm>

using namespace engine;
using namespace carNumber;
using LevelInfo::Level;

namespace {

/// What a player has got by the time he comes to a level.
struct Garage {
    int car;
    int statPoints = 0;
    /// How many of the car's parts, from the cheapest on.
    int parts = 0;
};

/// Poorer than the playthrough's, which hardly ever loses, and with only the free weapons.
Garage garageAt(const Level& level) {
    constexpr auto byCarSet =
        std::to_array<Garage>({{Razudu}, {Rozedor, 3}, {Zeziz, 5, 1}, {Vrell, 8, 1}, {Zize, 10, 1}});
    constexpr auto byBoss = std::to_array<Garage>({{Razudu},
                                                   {Rozedor, 5, 1},
                                                   {Zeziz, 8, 1},
                                                   {Zeziz, 12, 2},
                                                   {Vrell, 15, 1},
                                                   {Zize, 20, 2},
                                                   {Zize, 25, 2},
                                                   {Zuvudo, 35, 3}});
    // The car sets are numbered from 1 and the tables from 0, so set 3 gets the third row: Zeziz
    // with 5 points and 1 part. Bosses go by the level's number, which must be 1 to 8, and any
    // other set gets the Rozedor.
    if (level.set <= std::ssize(byCarSet))
        return byCarSet[level.set - 1];
    return level.set == setNumber::Bosses ? byBoss[level.number - 1] : Garage{Rozedor, 8, 1};
}

SavedValues saveWith(Garage garage) {
    // The car must be in carTable, as the result of the search is used unchecked.
    const CarRecord keys{.facts = &*std::ranges::find(carTable, garage.car, &CarFacts::number)};
    SavedValues save{{"car", garage.car}, {"rodbuy", 1}, {"colbuy", 1}, {"kmzbuy", 1}, {"Survival1Record", 0}};
    // The points are shared among three stats by whole division, and the rest is dropped: 8 points
    // give 2 to each, and 60 give 20.
    for (const int stat : {carStat::Damage, carStat::FireRate, carStat::Health})
        save[keys.statKey(stat)] = garage.statPoints / 3;
    for (const PartFacts& part : partTable)
        if (part.car == garage.car && part.slot < firstPartSlot + garage.parts)
            save[part.key] = partState::Installed;
    return veteranSave(save);
}

/// Both events are on at that hour.
playtest::Options optionsFor(int seed) {
    return {.seed = static_cast<std::uint64_t>(seed), .fps = 30, .clock = "2026-03-10T10:05"};
}

/// Holds on at least two seeds of three.
bool mostly(const std::function<bool(int seed)>& holds) {
    // The third seed is played only when the first two disagree, and then it decides: won, lost,
    // won counts as won.
    const bool first = holds(1);
    return first == holds(2) ? first : holds(3);
}

bool autoplayerWins(int set, int level, Garage garage) {
    return mostly([&](int seed) {
        Session game(saveWith(garage), optionsFor(seed));
        enterLevel(game, set, level);
        return playToTheEnd(game);
    });
}

// A set without levels gives an empty list, and a test that loops over it then passes without
// playing.
std::vector<Level> levelsOf(int set) {
    std::vector<Level> levels;
    std::ranges::copy_if(LevelInfo::levelTable(), std::back_inserter(levels),
                         [&](const Level& level) { return level.set == set; });
    return levels;
}

class EveryLevel : public testing::TestWithParam<int> {};
class NoLevel : public testing::TestWithParam<int> {};

} // namespace

TEST_P(EveryLevel, CanBeWon) {
    for (const Level& level : levelsOf(GetParam()))
        EXPECT_TRUE(autoplayerWins(level.set, level.number, garageAt(level))) << "level " << level.number;
}
INSTANTIATE_TEST_SUITE_P(Set, EveryLevel, testing::Values(1, 2, 3, 4, 5, setNumber::Locations, setNumber::Bosses));

TEST_P(NoLevel, IsWonWithoutTouchingTheScreen) {
    for (const Level& level : levelsOf(GetParam())) {
        const auto loses = [&](int seed) {
            Session game(saveWith(garageAt(level)), optionsFor(seed));
            playLevel(game, level.set, level.number);
            // A stage that still runs after 300 seconds ends the wait as well, and does not count
            // as lost.
            game->waitUntil([] { return !LevelInfo::playing(); }, 300);
            return LevelInfo::stageLost();
        };
        EXPECT_TRUE(mostly(loses)) << "level " << level.number;
    }
}
INSTANTIATE_TEST_SUITE_P(Set, NoLevel, testing::Values(2, 3, 4, 5, setNumber::Bosses));

TEST(Events, BothVariantsOfBothCanBeWon) {
    for (const Level& level : levelsOf(setNumber::Events)) {
        for (const bool winter : {false, true}) {
            const auto wins = [&](int seed) {
                Session game(saveWith(garageAt(level)), optionsFor(seed));
                chooseLevel(game, level.set, level.number);
                // Each visit to the garage rolls the variants afresh.
                while ((LevelInfo::Fraction == faction::Winter) != winter) {
                    // This trip serves only to leave the garage and come back. The event has to be
                    // chosen again afterwards, as the trip chose another level.
                    playLevel(game, setNumber::Locations, 1);
                    returnToGarage(game);
                    chooseLevel(game, level.set, level.number);
                }
                enterLevel(game, level.set, level.number);
                return playToTheEnd(game);
            };
            EXPECT_TRUE(mostly(wins)) << level.LevelName << (winter ? " in winter" : "");
        }
    }
}

TEST(Difficulty, AWellImprovedCarGetsAllTheStarsOfTheEndlessChallenge) {
    EXPECT_TRUE(mostly([](int seed) {
        Session game(saveWith({Vrell, 60, 3}), optionsFor(seed));
        enterLevel(game, setNumber::Challenge, 1);
        // The result is not used, for the challenge is measured by its record. saveWith() starts
        // that at 0, so the 100 must come from this run.
        playToTheEnd(game);
        return prefs::readInt("Survival1Record") >= 100;
    }));
}

TEST(Difficulty, TheLastBossBeatsAnUnimprovedFirstCar) {
    // False here means that at least two of three seeds were lost, so one lucky win does no harm.
    EXPECT_FALSE(autoplayerWins(setNumber::Bosses, 8, {Razudu}));
}

TEST(Difficulty, EveryCarCanWinInTheMiddleOfTheGame) {
    // Every car gets the same 9 points, which make 3 for each stat, and one part, so only the cars
    // themselves differ.
    for (const int car : {Razudu, Rozedor, Zeziz, Vrell, Zize, Zuvudo, HotRod, Collector, Tanker})
        EXPECT_TRUE(autoplayerWins(3, 5, {car, 9, 1})) << "car " << car;
}
