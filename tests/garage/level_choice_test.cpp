/*
 * Checks how a level is chosen, from the tile of its set to the details handed on for play. A tap
 * on a set's tile stores the set and a level in it and settles whether the set is locked; the
 * chosen level then fills static fields of LevelInfo and Results. The tests compare these with the
 * progress, records and stars of the save they started from. The catalogue behind the levels rolls
 * its two events anew each time it is built.
 */
#include "garage/zones.h"
#include "profile/levels/catalogue.h"
#include "profile/levels/level_info.h"
#include "profile/levels/level_sets.h"
#include "profile/levels/results.h"
#include "support/journeys.h"

#include <gmock/gmock.h>
#include <set>

using namespace engine;
using namespace garage_zones;
using playtest::Swipe;
using prefs::readInt;
using testing::IsEmpty;

TEST(LevelSets, ASetOpensAtItsNextLevel) {
    // Two expected results follow from these numbers: set 3 opens at level 5 and, being
    // unfinished, keeps set 4 locked, while set 9 opens at level 1 despite its progress of 6.
    Session game(veteranSave({{"Set3progress", 5}, {"Set9progress", 6}}));
    openScreen(game, menuScreen::LevelSets);
    struct Case {
        int tile, set, level;
        bool locked = false;
    };
    // The sixth tile is vacant, and changes nothing.
    for (const Case c : {Case{1, 2, 12},
                         {2, 3, 5},
                         {5, 3, 5},
                         {3, 4, 12, true},
                         {0, 1, 8},
                         {6, 8, 1},
                         {7, 7, 1},
                         {8, 9, 1},
                         {9, 10, 1}}) {
        game->tap(setTile(c.tile));
        EXPECT_EQ(readInt("levelSet"), c.set);
        EXPECT_EQ(readInt("level"), c.level) << "set " << c.set;
        EXPECT_EQ(MainMenu::LockedSet, c.locked) << "set " << c.set;
    }
    game->tap(downRight);
    game->tap(levelTile(2));
    EXPECT_EQ(LevelInfo::level, 1) << "the events have only two levels";
}

TEST(LevelSets, ACarSetNeedsBothItsStarsAndTheSetBeforeIt) {
    struct Case {
        int progress, kills;
        const char* stars;
        bool warned, locked;
    };
    // The first row fails by the unfinished set alone and the third by a single star; just the
    // last, with 5 stars and progress 9, opens the set.
    for (const Case c : {Case{8, 100'000, "5/5", true, true},
                         {8, 10'000, "3/5", true, true},
                         {9, 50'000, "4/5", false, true},
                         {9, 100'000, "5/73", false, false}}) {
        Session game({{"Set1progress", c.progress}, {"progressEnemyCars", c.kills}});
        openScreen(game, menuScreen::LevelSets);
        game->tap(setTile(1));
        EXPECT_TRUE(game.shows(c.stars));
        EXPECT_EQ(game.shows("previous set is not completed"), c.warned);
        EXPECT_EQ(MainMenu::LockedSet, c.locked);
    }
}

TEST(Levels, RecordLevelsShowTheirGoalsOrWhatOpensThem) {
    // Two stars each from the junk yard and the first boss, and three from enemy cars.
    Session game({{"Set1progress", 2},
                  {"Shooter1Record", 640},
                  {"Boss1Record", 3},
                  {"Set9progress", 2},
                  {"progressEnemyCars", 10'000}});
    chooseLevel(game, 8, 1);
    for (const char* text : {"kill 500 zombies [500/500]", "kill 1000 zombies [640/1000]", "2/3", "2/6"})
        EXPECT_TRUE(game.shows(text)) << text;
    // The save adds up to 2 + 2 + 3 = 7 stars, one below the 8 that this level needs.
    game->tap(levelTile(1));
    EXPECT_TRUE(game.shows("8 stars required [7/8]"));
    EXPECT_TRUE(MainMenu::LockedLev);

    chooseLevel(game, 9, 1);
    for (const char* text :
         {"defeat the boss", "defeat the boss 3 times [3/3]", "defeat the boss 10 times [3/10]", "2/24"})
        EXPECT_TRUE(game.shows(text)) << text;
    game->tap(levelTile(1));
    EXPECT_TRUE(game.shows("10 stars required [7/10]"));
    EXPECT_TRUE(MainMenu::LockedLev) << "the boss before it is beaten, but the stars are short";
}

TEST(Levels, TheChosenLevelIsHandedOffWithItsStagesAndBossReward) {
    Session game(veteranSave());
    chooseLevel(game, 2, 12);
    EXPECT_EQ(LevelInfo::lastscenenum, 2);
    EXPECT_EQ(LevelInfo::WinButtons, 1);
    EXPECT_EQ(LevelInfo::Tip1, "Mines can help with large concentrations of enemies");
    EXPECT_EQ(Results::BossBattery, 2);
    EXPECT_EQ(Results::BossResourcesType, "SteelSheets");
    EXPECT_TRUE(game.shows("+3"));

    // The first level has no boss and no tip, so empty strings and zeros have to replace the
    // values of level 12.
    game->tap(levelTile(0));
    EXPECT_EQ(LevelInfo::lastscenenum, 1);
    EXPECT_EQ(LevelInfo::WinButtons, 0);
    EXPECT_EQ(LevelInfo::Boss, "");
    EXPECT_EQ(LevelInfo::Tip1, "");
    EXPECT_EQ(Results::BossBattery, 0);
}

TEST(Levels, BothEventsRollTheirVariantsIndependently) {
    const Session game = Session::of([] {});
    // Collects arena and boss as one string; with two of each, four different strings mean that
    // each arena was seen with each boss.
    std::set<std::string> seen;
    for (int visit = 0; visit < 60; ++visit) {
        const LevelInfo::Catalogue catalogue;
        seen.insert(std::string(catalogue.find(10, 1)->arena) + " " + catalogue.find(10, 2)->Boss);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Levels, ALanguageChangeRedrawsThePanelButKeepsTheTips) {
    Session game({{"Set1progress", 2}, {"level", 8}});
    openScreen(game, menuScreen::Settings);
    // Changes the language while level 8 is already loaded, which is why its tip stays as it was
    // until the relaunch.
    game->tap(0.35f, 0.28f);
    openScreen(game, menuScreen::Levels);
    EXPECT_TRUE(game.shows("предыдущий уровень не пройден"));
    EXPECT_EQ(LevelInfo::Tip2, "Watch the markers!");
    game.relaunch();
    EXPECT_EQ(LevelInfo::Tip2, "Следи за маркерами!");
}

TEST(Levels, EveryTextFitsInBothLanguagesAndOnTallScreens) {
    // All four pairings of language and height run here, each with a veteran's save and with an
    // empty tank, which brings up the locks and the fuel warning.
    for (const auto& [rus, height] : {std::pair{1, 1200.f}, {1, 960.f}, {0, 1200.f}, {0, 960.f}})
        for (const SavedValues& save :
             {veteranSave({{"rus", rus}}),
              withFuel(0, {{"rus", rus}, {"Set1progress", 3}, {"progressEnemyCars", 10'000}})}) {
            Session game(save, {.size = {540, height}});
            openScreen(game, menuScreen::Tasks);
            EXPECT_THAT(game.textFaults(), IsEmpty());
            for (const LevelInfo::LevelSet& set : LevelInfo::levelSets) {
                openScreen(game, menuScreen::LevelSets);
                game->tap(setTile(set.tile));
                EXPECT_THAT(game.textFaults(), IsEmpty()) << set.name;
                game->swipe(Swipe::Left);
                // Ends at once for a locked set, whose levels the swipe could not open.
                for (int tile = 0; tile < set.levels && !MainMenu::LockedSet; ++tile) {
                    game->tap(levelTile(tile));
                    EXPECT_THAT(game.textFaults(), IsEmpty()) << LevelInfo::LevelName;
                }
            }
        }
}
