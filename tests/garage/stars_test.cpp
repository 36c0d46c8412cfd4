/*
 * Opens the tasks screen on a save with some progress and on one with everything done, and checks
 * the star total, the counters and the lengths of the bars.
 */
#include "profile/main_menu.h"
#include "support/journeys.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;

TEST(Stars, TheTasksScreenCountsTowardsTheNextStar) {
    Session game({{"Set1progress", 9},
                  {"colbuy", 1},
                  {"IvPaint1", 1},
                  {"IvPaint2", 0},
                  {"ivexp", 30'000},
                  {"Survival1Record", 74}});
    openScreen(game, menuScreen::Tasks);
    // Five for experience, three for level 50 and one for the record.
    for (const char* text : {"9/73", "Total experience II", "30000/50000", "50/75", "4/10", "0/5"})
        EXPECT_TRUE(game.shows(text)) << text;
    const std::vector<Object*> bars = requireNamed("tasks").children();
    std::vector<float> lengths;
    for (const Object* holder : bars)
        if (const Object* bar = holder->findChild("line"))
            lengths.push_back(bar->localScale().x);
    // A full bar is 80 long: 30000 of 50000 gives 48, 50 of 75 gives 53.3 and 4 of 10 gives 32.
    EXPECT_THAT(lengths, testing::Pointwise(testing::FloatNear(0.1f), {80.f, 48.f, 53.3f, 0.f, 0.f, 32.f, 0.f, 0.f}));
}

TEST(Stars, EverythingDoneGivesThemAll) {
    // The loops below add seven paints for each of ten cars, 70 keys in all, on top of the
    // veteran's progress.
    SavedValues save = veteranSave({{"ivexp", 500'000}, {"progressDailyObjectives", 50}, {"progressBoxes", 512}});
    for (const char* car : {"Iv", "Hot", "Arm", "Vrel", "Zize", "Strm", "Horn", "Rod", "Col", "Kmz"})
        for (int paint = 1; paint <= 7; ++paint)
            save[fmt::format("{}Paint{}", car, paint)] = 1;
    Session game(save);
    openScreen(game, menuScreen::Tasks);
    EXPECT_TRUE(game.shows("73/73"));
    EXPECT_TRUE(game.shows("512/512"));
    // With all stars earned, no lock may be left on the screen.
    EXPECT_EQ(game.count("lockSet"), 0);
}
