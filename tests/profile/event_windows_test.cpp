/*
 * Sets a session's clock, runs frames, and then reads what the airdrop and the hunt made of the
 * new time: their flags and minutes in LevelInfo, the level screen, or stderr. Each reading is
 * followed by at least one frame before the checks.
 */
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "support/journeys.h"

using namespace engine;

TEST(EventWindows, OpenByTheClockUnlessWonInThatWindow) {
    struct Case {
        const char* time;
        int airdropMinutes, huntMinutes;
    };
    // The airdrop of midnight and the hunt of five o'clock were won on 31 December.
    Session game({{"LastAirDay", 365}, {"LastAirHours", 0}, {"LastArmDay", 365}, {"LastArmHours", 5}});
    // An airdrop lasts 90 minutes from an even hour and a hunt 180 minutes from hours such as 0, 5
    // and 20, so 22:59 leaves 31 minutes and 1. At 01:29 and 06:00 the won windows count as shut.
    // The wins are kept by day, so the same hours are open again on 1 January.
    for (const Case c : {Case{"2026-12-31T01:29", 0, 91},
                         {"2026-12-31T02:00", 90, 60},
                         {"2026-12-31T03:29", 1, 0},
                         {"2026-12-31T03:30", 0, 0},
                         {"2026-12-31T06:00", 90, 0},
                         {"2026-12-31T22:59", 31, 1},
                         {"2026-12-31T23:45", 0, 0},
                         {"2027-01-01T00:00", 90, 180},
                         {"2027-01-01T05:01", 29, 179}}) {
        game->setClock(c.time);
        game->frames(1);
        EXPECT_EQ(LevelInfo::AirEvent, c.airdropMinutes > 0) << c.time;
        EXPECT_EQ(LevelInfo::AirTimer, c.airdropMinutes) << c.time;
        EXPECT_EQ(LevelInfo::ArmEvent, c.huntMinutes > 0) << c.time;
        EXPECT_EQ(LevelInfo::ArmTimer, c.huntMinutes) << c.time;
    }
}

TEST(EventWindows, LeaveTheChosenLevelAlone) {
    Session game(veteranSave({{"levelSet", 9}}));
    chooseLevel(game, 9, 3);
    game->setClock("2026-03-10T13:45");
    game->frames(3);
    // The noon airdrop ended at 13:30, and its passing must not replace the chosen level.
    EXPECT_EQ(LevelInfo::LevelName, "Boss 3");
}

TEST(EventWindows, TheChosenEventCountsDownAndLocksWhenItsTimeIsUp) {
    Session game(veteranSave());
    chooseLevel(game, 10, 1);
    game->setClock("2026-03-10T13:20:05");
    game->frames(2);
    // At 13:20:05 there are 9:55 left until 13:30, and the frames run since bring the display to
    // 9:54.
    EXPECT_TRUE(game.shows("9:54"));
    EXPECT_FALSE(MainMenu::LockedLev);
    game->setClock("2026-03-10T13:30");
    game->frames(2);
    EXPECT_TRUE(MainMenu::LockedLev);
}

TEST(EventWindows, TellTheConsoleAtEachGarageStartAndWhenAWindowOpensOrShuts) {
    const std::string airdrop = "==========================================  смена Airdrop\n";
    const std::string hunt = "==========================================  смена Hunt\n";
    // Capturing starts before the session does, because the first messages are written while it
    // starts.
    testing::internal::CaptureStderr();
    Session game({}, {.clock = "2026-03-10T01:29"});
    game->frames(2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), airdrop + hunt) << "both, once, at the start";

    // The airdrop shuts at 01:30 and nothing changes by 01:59. The jump to 03:00 passes the
    // airdrop's opening at 02:00 and meets the hunt's end, so both speak.
    const struct {
        const char* time;
        std::string said;
    } steps[] = {{"2026-03-10T01:30", airdrop}, {"2026-03-10T01:59", ""}, {"2026-03-10T03:00", airdrop + hunt}};
    for (const auto& step : steps) {
        testing::internal::CaptureStderr();
        game->setClock(step.time);
        game->frames(2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), step.said) << step.time;
    }
}
