/*
 * Loads profiles from chosen saved values and checks the level, stat sums, fitted parts and
 * enhancement price worked out from them. The results are static members of MainMenu and
 * LevelInfo, so each expectation concerns the profile loaded last.
 */
#include "profile/cars/cars.h"
#include "profile/cars/progression.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"
#include "support/loaded_profile.h"

#include <climits>

using namespace engine;

namespace {

TEST(Progression, TheExperienceCurveHasNoJumps) {
    const LoadedProfile game;
    // The pairs sit on both sides of the points where a level's cost changes. Levels cost 200 up
    // to level 10, then 300 up to 20 and 500 up to 30, so 2'299 is still level 10 and 2'300 is 11.
    const std::pair<int, int> levels[] = {{0, 0},       {199, 0},       {200, 1},       {2'000, 10},    {2'299, 10},
                                          {2'300, 11},  {5'000, 20},    {5'500, 21},    {10'000, 30},   {30'000, 50},
                                          {31'400, 51}, {100'000, 100}, {200'000, 150}, {350'000, 200}, {357'500, 201}};
    for (const auto& [experience, level] : levels) {
        MainMenu::CarLvl(experience, 0);
        EXPECT_EQ(MainMenu::lvl, level) << experience;
    }
    // The second argument is added to the level from experience: 10 + 3 = 13. The highest level
    // reached, 201 from the loop, is not lowered by it.
    MainMenu::CarLvl(2'000, 3);
    EXPECT_EQ(MainMenu::lvl, 13);
    EXPECT_EQ(LevelInfo::progressMaxCarLvl, 201);
}

TEST(Progression, TheChosenCarsNumbersComeFromItsOwnKeys) {
    const LoadedProfile game({{"car", 5},
                              {"krazexp", 2'300},
                              {"zizeEnhance", 5},
                              {"zizeStat2", 4},
                              {"zizeStat5", 3},
                              {"ivexp", 700},
                              {"ivStat2", 1},
                              {"ZizeBlade", 2},
                              {"ZizeLaser", 1},
                              {"IvBK", 2}});
    // Car 5 keeps its experience under krazexp but its other values under zize keys. 2'300 gives
    // level 11, and the enhancement of 5 makes 16. The experience total also includes the other
    // car's 700.
    EXPECT_EQ(MainMenu::curLvl, 16);
    EXPECT_EQ(MainMenu::curLvlStat, 7);
    EXPECT_EQ(MainMenu::curStat[carStat::FireRate], 4);
    EXPECT_EQ(MainMenu::SumExp, 3'000);
    // A stored 2 counts as fitted and 1 does not.
    EXPECT_TRUE(profile::installed(Part::ZizeBlade));
    EXPECT_FALSE(profile::installed(Part::ZizeLaser));
    EXPECT_FALSE(profile::installed(Part::IvBK)) << "it is fitted to a car that is not driving";

    profile::addExperience(50);
    EXPECT_EQ(prefs::readInt("krazexp"), 2'350);
}

TEST(Progression, EnhancementIsPricedUpToItsTwentiethLevel) {
    struct Case {
        int enhancement, type, amount;
    };
    for (const Case c : {Case{0, 1, 5},
                         {4, 1, 30},
                         {5, 2, 3},
                         {9, 3, 2},
                         {16, 3, 30},
                         {19, 4, 5},
                         {20, 4, 0},
                         {-1, 4, 0},
                         {INT_MAX, 4, 0}}) {
        // The price is worked out on loading, hence a fresh profile for each case. Outside 0 to 19
        // the amount is 0.
        const LoadedProfile game({{"ivEnhance", c.enhancement}});
        EXPECT_EQ(MainMenu::enchanceResType, c.type) << c.enhancement;
        EXPECT_EQ(MainMenu::enchanceResNum, c.amount) << c.enhancement;
    }
}

} // namespace
