/*
 * Lets the autoplayer try the level with five fixed seeds, and allows the unimproved first car at
 * most two wins.
 */
#include "playtest/autoplay/autoplay.h"
#include "profile/levels/level_info.h"
#include "support/race_session.h"

TEST(Balance, TheLastBossIsTooMuchForTheFirstCarUnimproved) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        RaceSession race({}, {.set = 9, .level = 8, .traffic = true}, {.seed = seed});
        playtest::autoplay(*race, 300);
        wins += LevelInfo::LevelStatus == status::Won;
    }
    EXPECT_LE(wins, 2);
}
