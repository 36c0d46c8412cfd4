/*
 * Covers what comes onto the road and when: the weighted traffic tables, a boss and its escorts,
 * the pause after a heavy vehicle, the repair kits and the groups of the endless challenge. Some
 * tests query the tables directly; the others run a race, take the director out of it and set its
 * timers by hand, so that a spawn falls due without a long wait. Times are mostly checked from
 * both sides, just before and just after the expected moment.
 */
#include "enemy_race.h"
#include "profile/levels/level_info.h"
#include "race/car/car.h"
#include "race/enemies/level_gameplay.h"
#include "race/enemies/spawn_tables.h"
#include "race/enemies/unlim_gameplay.h"
#include "race/hud/dist.h"

#include <map>

using namespace engine;
using enum EnemyKind;

namespace {

// The sum is the range that a roll over the table has to cover. A faction without rows gives 0, as
// the "nobody" entry expects.
int totalWeight(const char* faction, int difficulty) {
    int total = 0;
    for (const TrafficRow& row : trafficOf(faction, difficulty))
        total += row.weight;
    return total;
}

// A race without a director makes at(0) throw, so the test stops there instead of using a bad
// reference.
LevelGameplay& directorOf(const Session& race) {
    return *race.all<LevelGameplay>().at(0);
}

/// Plays on with a car that cannot be destroyed.
bool driveUntil(RaceSession& race, const std::function<bool()>& done, double seconds) {
    // The comma refills the car's HP at every check and then yields only the result of done, so
    // traffic met on the way cannot end the race early.
    return race->waitUntil([&] { return Car::currentHP = Car::HP, done(); }, seconds);
}

} // namespace

TEST(LevelGameplay, FactionsSendMoreKindsAsTheDifficultyRises) {
    // The columns are difficulties 1 to 5. The last six entries keep the same total at every
    // difficulty.
    const std::map<std::string, std::array<int, 5>> totals{{"городские", {150, 180, 210, 230, 240}},
                                                           {"пустынные", {150, 180, 230, 250, 260}},
                                                           {"снежные", {140, 160, 210, 230, 240}},
                                                           {"дикари", {150, 170, 200, 230, 235}},
                                                           {"военные", {130, 160, 190, 215, 235}},
                                                           {"Rozedor", {100, 100, 100, 100, 100}},
                                                           {"Vrell", {140, 140, 140, 140, 140}},
                                                           {"Fix truck", {170, 170, 170, 170, 170}},
                                                           {"Mafia", {140, 140, 140, 140, 140}},
                                                           {"Oncoming traffic", {100, 100, 100, 100, 100}},
                                                           {"nobody", {0, 0, 0, 0, 0}}};
    for (const auto& [faction, byDifficulty] : totals)
        for (int difficulty = 1; difficulty <= 5; ++difficulty)
            EXPECT_EQ(totalWeight(faction.c_str(), difficulty), byDifficulty[difficulty - 1]) << faction << difficulty;
}

TEST(LevelGameplay, TheLevelsRowsChainIntoItsTables) {
    const RaceSession race({}, {.set = 2, .level = 8, .traffic = true});
    const LevelGameplay& director = directorOf(race);
    ASSERT_EQ(director.EnemyCars.size(), 6u);
    // Rows lie end to end on one scale: the fifth covers 190 to 210, a weight of 20, and the sixth
    // takes the remaining 5 up to 215.
    EXPECT_EQ(director.MaxChance, 215);
    EXPECT_EQ(director.EnemyCars[4].Object.name, scenes::enemy(Бронеслон).name);
    EXPECT_EQ(director.EnemyCars[4].ChanceMin, 190);
    EXPECT_EQ(director.EnemyCars[5].ChanceMin, 210);
    EXPECT_EQ(director.Bonuses[1].ChanceMax, 115);
    EXPECT_EQ(director.MaxChanceBonus, 120);
}

TEST(LevelGameplay, EscortsDependOnTheBossAndTheRoll) {
    using Kinds = std::vector<EnemyKind>;
    EXPECT_EQ(escortsOf("BossZeziz", 0), Kinds{ОбычныйЗеленый});
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the comma
    // inside the braces.
    EXPECT_EQ(escortsOf("BossAPC", 0), (Kinds{Броневик, ОбычныйСнежный}));
    EXPECT_EQ(escortsOf("BossAPC", 1), Kinds{ТаранСнежный});
    EXPECT_EQ(escortsOf("BossAPC", 4), Kinds{ОбычныйСнежный});
    EXPECT_EQ(escortsOf("BossTank4", 0), Kinds{Броневик});
    EXPECT_EQ(escortsOf("BossTank4", 1), Kinds{ТаранКрасный});
    EXPECT_EQ(escortsOf("BossNobody", 0), Kinds{});
}

TEST(LevelGameplay, TheBossComesOnceAndOnlyWhenItsDistanceIsDriven) {
    RaceSession race({}, {.set = 9, .level = 8, .traffic = true, .waiting = true});
    // The race is still waiting for its start, so a full minute of time alone must not bring the
    // boss.
    race->wait(60);
    EXPECT_EQ(race.count("Boss Tank"), 0);
    EXPECT_EQ(Dist::FinDist, 20);

    race.start();
    const float from = race.camera().x();
    ASSERT_TRUE(driveUntil(
        race, [&] { return race.count("Boss Tank") > 0; }, 60));
    EXPECT_GT(race.camera().x() - from, 194);
    EXPECT_EQ(directorOf(race).enemytimer, 500);
    // Looks for a moment when the number of bosses is not one. Running out of time is the success
    // here: for 20 seconds the boss neither vanished nor got a twin.
    EXPECT_FALSE(driveUntil(
        race, [&] { return race.count("Boss Tank") != 1; }, 20));
}

TEST(LevelGameplay, AHeavyVehicleHoldsBackEnemiesButNotPickUps) {
    EnemyRace race({}, {.traffic = true});
    LevelGameplay& director = directorOf(race);
    const int pause = race.send(Грузовик).hardtimer;
    // At zero both spawns are due. One frame later the pick-up timer has been set anew, while the
    // enemy timer runs on below zero until the truck's pause is over.
    director.enemytimer = director.bonustimer = 0;
    race->frames(1);
    EXPECT_GT(director.bonustimer, 0);
    race->wait(pause - 0.2);
    EXPECT_LT(director.enemytimer, 0);
    race->wait(0.4);
    EXPECT_GT(director.enemytimer, 0);
}

TEST(LevelGameplay, OnlyTheWreckedTruckGetsARepairKitEveryTwentySeconds) {
    for (const auto& [set, level, repairs] : {std::tuple{4, 12, true}, {4, 11, false}}) {
        RaceSession race({{"car", 5}}, {.set = set, .level = level});
        // The two waits end at 19.5 and 20.3 seconds, on either side of the twentieth.
        race->wait(19.5);
        EXPECT_EQ(findNamed("HP"), nullptr);
        race->wait(0.8);
        EXPECT_EQ(findNamed("HP") != nullptr, repairs);
    }
}

TEST(UnlimGameplay, RunsOneGroupAtATimeAndOnlyInTheEndlessChallenge) {
    EXPECT_TRUE(RaceSession().all<UnlimGameplay>().empty());

    RaceSession race({}, {.set = 7, .level = 1, .waiting = true});
    UnlimGameplay& challenge = *race.all<UnlimGameplay>().at(0);
    race->wait(1);
    EXPECT_EQ(challenge.Timer, 0);
    race.start();
    int group = 1;
    for (const float change : {20.f, 60.f, 100.f, 200.f, 300.f}) {
        // For the first change the timer goes to 19.9: one frame later group 1 is still there, and
        // after 0.2 seconds more the timer has passed 20 and group 2 has replaced it.
        challenge.Timer = change - 0.1f;
        race->frames(1);
        EXPECT_NE(findNamed("Mode " + std::to_string(group)), nullptr);
        race->wait(0.2);
        EXPECT_NE(findNamed("Mode " + std::to_string(++group)), nullptr);
        EXPECT_EQ(race.count("Mode "), 1);
    }
    EXPECT_TRUE(driveUntil(
        race, [&] { return race.count("Roaming tank") > 0; }, 20));
    EXPECT_EQ(LevelGameplay::SurvivalHard, Dist::FinDist);
}
