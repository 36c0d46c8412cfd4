/*
 * Lets the automatic player drive whole races with traffic and judges the difficulty by the
 * results. Fixed seeds make the runs repeatable, and one loss in three is accepted.
 */
#include "playtest/autoplay/autoplay.h"
#include "profile/levels/level_info.h"
#include "support/race_session.h"

namespace {

bool autoplayerWins(const engine::SavedValues& save, int set, int level, std::uint64_t seed) {
    RaceSession race(save, {.set = set, .level = level, .traffic = true, .waiting = true}, {.seed = seed});
    playtest::autoplay(*race, 400);
    return LevelInfo::LevelStatus == status::Won;
}

} // namespace

TEST(RacePlayer, BeatsTheFirstRaceAndTheFirstBossInAnUnimprovedCar) {
    for (const auto& [set, level] : {std::pair{1, 2}, std::pair{9, 1}}) {
        int wins = 0;
        // Seeds 1, 2 and 3 give button settings 2, 1 and 2, so both are driven.
        for (const int seed : {1, 2, 3})
            wins += autoplayerWins({{"buttons", 1 + seed % 2}}, set, level, seed);
        EXPECT_GE(wins, 2) << set << "-" << level;
    }
}

TEST(RacePlayer, AHardLevelIsWonByDrivingAndLostByDoingNothing) {
    int wins = 0;
    for (const std::uint64_t seed : {1, 2, 3}) {
        wins += autoplayerWins({}, 4, 4, seed);

        // The same level and seed, but with nobody at the controls: every idle race must be lost,
        // and within 200 seconds.
        RaceSession idle({}, {.set = 4, .level = 4, .traffic = true}, {.seed = seed});
        idle->waitUntil([] { return !LevelInfo::playing(); }, 200);
        EXPECT_EQ(LevelInfo::LevelStatus, status::Lost);
    }
    EXPECT_GE(wins, 2);
}
