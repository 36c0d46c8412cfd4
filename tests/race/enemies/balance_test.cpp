// The difficulty curve, played out on a handful of seeds.

#include "playtest/autoplay/autoplay.h"
#include "profile/levels/level_info.h"
#include "support/race_session.h"

namespace {

constexpr int seeds = 5;

int autoplayerWins(int set, int level, const engine::SavedValues& save = {}) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        RaceSession race(save, {.set = set, .level = level, .traffic = true}, {.seed = seed});
        playtest::autoplay(*race, 400);
        EXPECT_FALSE(LevelInfo::playing());
        wins += LevelInfo::LevelStatus == status::Won;
    }
    return wins;
}

} // namespace

TEST(Balance, TheLastBossNeedsABetterCarThanTheFirst) {
    EXPECT_LE(autoplayerWins(9, 8), seeds / 2);
    const engine::SavedValues improved{
        {"ivexp", 900000}, {"ivStat1", 40}, {"ivStat2", 40}, {"ivStat3", 40}, {"IvBullets", 2}};
    EXPECT_GT(autoplayerWins(9, 8, improved), seeds / 2);
}
