/*
 * Checks that winStage() succeeds only from the playing state: a lost stage keeps its status, and
 * a second win is refused without moving scenenum on again.
 */
#include "profile/levels/level_info.h"
#include "support/loaded_profile.h"

TEST(LevelInfo, AStageIsWonOnceAndNeverAfterItIsLost) {
    const LoadedProfile game;
    for (const char* lost : {"проигрыш", "проигрыш(рестарт)", "проигрыш(меню)"}) {
        LevelInfo::LevelStatus = lost;
        EXPECT_FALSE(LevelInfo::winStage());
        EXPECT_EQ(LevelInfo::LevelStatus, lost);
    }
    LevelInfo::LevelStatus = "игра";
    EXPECT_TRUE(LevelInfo::winStage());
    EXPECT_FALSE(LevelInfo::winStage());
    EXPECT_EQ(LevelInfo::LevelStatus, "победа");
    EXPECT_EQ(LevelInfo::scenenum, 2);
}
