/*
 * Plays the garage from start-up to the launch of a level: a test builds a session from saved
 * values, moves through the screens by taps, swipes and keys, then reads the outcome from the
 * preferences, the visible texts and static fields such as those of MainMenu and LevelInfo. Tests
 * that move the device's clock run a frame before they look, since the garage takes up the new
 * time as it updates. Stored days are days of the year, so 69 is 10 March 2026, and the progress
 * of a set is the number of its next level.
 */
#include "garage/control/controller.h"
#include "profile/cars/cars.h"
#include "profile/daily_tasks.h"
#include "profile/levels/catalogue.h"
#include "profile/levels/level_info.h"
#include "profile/levels/level_sets.h"
#include "profile/levels/results.h"
#include "support/journeys.h"

#include <climits>
#include <gmock/gmock.h>
#include <set>

using namespace engine;
using namespace garage_zones;
using playtest::Swipe;
using prefs::readInt;
using testing::IsEmpty;

namespace {

/// Noon of the session's default day, 10 March.
SavedValues withFuel(int units, SavedValues save = {}) {
    // insert keeps a key that the caller already set, so Set1progress 3 is a default that a fuller
    // save overrides. The time stamps match the session's start, so no fuel is added for time
    // away.
    save.insert(
        {{"petrol", units}, {"LastTimeDay", 69}, {"LastTimeHours", 12}, {"LastTimeMinutes", 0}, {"Set1progress", 3}});
    return save;
}

void tapSet(Session& game, int tile) {
    game->tap(setTile(tile));
}

// Start-up

TEST(GarageStart, AFreshInstallHasItsDefaultsAndWritesOnlyItsFirstKeys) {
    Session game({}, {.language = "ru"});
    EXPECT_EQ(MainMenu::money, 100);
    EXPECT_EQ(MainMenu::battery, 10);
    EXPECT_EQ(MainMenu::bonus, (std::array{0, 5, 5, 0, 0, 0, 0}));
    EXPECT_EQ(MainMenu::petrol, 300);
    EXPECT_EQ(CarSelect::carnumber, 1);
    EXPECT_EQ(MainMenu::sound, 1);
    EXPECT_EQ(LevelInfo::LevelName, "First car");
    EXPECT_EQ(LevelInfo::stars, 0);
    EXPECT_EQ(DailyTasks::DailyStatus, "");
    EXPECT_TRUE(game.shows("Играть"));

    std::vector<std::string> keys;
    // The Slot keys and Lastgun are left out; every other key must be on the list. A default such
    // as money 100 must therefore not be written at the start, and a new start-up key has to be
    // added here.
    for (const auto& [key, value] : game->runtime().saved())
        if (!key.ends_with("Slot") && key != "Lastgun")
            keys.push_back(key);
    EXPECT_THAT(keys, testing::UnorderedElementsAre("batteryIncome", "batteryConsumption", "tankKills", "LastDay",
                                                    "DailyStatus", "petrol", "LastTimeDay", "LastTimeHours",
                                                    "LastTimeMinutes", "levelSet", "level", "LockedSet"));
}

TEST(GarageStart, TheDailyTaskLastsUntilTheDayChanges) {
    // Day 69 is the session's own day, so the task and its 40 survive the start; one minute after
    // midnight the day is 70 and both are reset.
    Session game({{"LastDay", 69}, {"DailyStatus", "задание"}, {"DailyTaskProgress", 40.0}});
    EXPECT_EQ(DailyTasks::DailyStatus, "задание");
    EXPECT_EQ(DailyTasks::DailyTaskProgress, 40);
    game.relaunch("2026-03-11T00:01");
    EXPECT_EQ(prefs::readText("DailyStatus"), "вход");
    EXPECT_EQ(prefs::readFloat("DailyTaskProgress"), 0);
    EXPECT_EQ(readInt("LastDay"), 70);
}

TEST(GarageStart, AStoredLevelThatDoesNotExistFallsBackToTheFirst) {
    // Covers a set that does not exist, a ninth level in a set of eight and the limits of int. The
    // stored lock must be cleared too and not carry over to the first set.
    for (const auto& [set, level] : {std::pair{6, 1}, {1, 9}, {12, 12}, {INT_MIN, INT_MAX}}) {
        const Session game({{"levelSet", set}, {"level", level}, {"LockedSet", 1}});
        EXPECT_EQ(LevelInfo::LevelName, "First car");
        EXPECT_EQ(readInt("levelSet"), 1);
        EXPECT_EQ(readInt("level"), 1);
        EXPECT_FALSE(MainMenu::LockedSet);
    }
}

TEST(GarageStart, WildStoredNumbersLeaveEveryScreenUsable) {
    for (int wild : {INT_MIN, INT_MAX}) {
        SavedValues save;
        for (const char* key : {"car", "Set1progress", "Set2progress", "Set9progress", "Set1Record", "Set2Record",
                                "Boss1Record", "ivexp", "hotexp", "ivEnhance", "petrol", "LastTimeDay", "LastTimeHours",
                                "LastTimeMinutes", "LastAirDay", "LastAirHours", "progressBoxes", "money"})
            save[key] = wild;
        Session game(save);
        openScreen(game, menuScreen::LevelSets);
        // Tiles 1, 8, 9 and 0 lead to sets 2, 9, 10 and 1; a wild progress must still give a level
        // that the set has.
        for (int tile : {1, 8, 9, 0}) {
            tapSet(game, tile);
            EXPECT_THAT(LevelInfo::level, testing::AllOf(testing::Ge(1), testing::Le(LevelInfo::LevelNum)));
        }
        EXPECT_THAT(MainMenu::petrol, testing::AnyOf(0, 300));
    }
}

TEST(GarageStart, StandingStillSavesOnceAMinute) {
    Session game(withFuel(100), {.fps = 10});
    game->wait(1);
    // Counted after a second, so that the writes of the start are not mistaken for the saves of
    // each minute.
    const int before = game->runtime().saveCount();
    game->wait(120);
    EXPECT_EQ(game->runtime().saveCount() - before, 2);
    EXPECT_EQ(readInt("petrol"), 102);
}

// Navigation

TEST(Navigation, EveryMoveWorksByZoneAndBySwipe) {
    using namespace menuScreen;
    struct Move {
        Rect zone;
        Swipe swipe;
        const char* to;
    };
    // Each move leaves from the screen that the one before it reached. The tour begins and ends on
    // the main screen, so the second pass, by swipes, can start where the first one stops.
    const Move tour[] = {
        {downLeft, Swipe::Right, Settings},
        {downRight, Swipe::Left, Main},
        {upRight, Swipe::Down, About},
        {upRight, Swipe::Up, Main},
        {downRight, Swipe::Left, Cars},
        {upRight, Swipe::Down, Tuning},
        {{0.5f, 0.1f, 0.25f, 0.1f}, Swipe::Down, Stats},
        {upRightNarrow, Swipe::Up, Tuning},
        {upRightNarrow, Swipe::Up, Cars},
        {downRight, Swipe::Left, LevelSets},
        {upRight, Swipe::Down, Tasks},
        {upRight, Swipe::Up, LevelSets},
        {downRight, Swipe::Left, Levels},
        {upRight, Swipe::Down, Weapons},
        {upRight, Swipe::Up, Levels},
        {downLeft, Swipe::Right, LevelSets},
        {downLeft, Swipe::Right, Cars},
        {downLeft, Swipe::Right, Main},
    };
    Session game(veteranSave());
    for (bool bySwipe : {false, true})
        for (const Move& move : tour) {
            game.forgetSounds();
            bySwipe ? game->swipe(move.swipe) : game->tap(move.zone);
            ASSERT_EQ(MainMenu::MenuScreen, move.to) << (bySwipe ? "by swipe" : "by zone");
            EXPECT_TRUE(game.heard("klik"));
        }
}

TEST(Navigation, TheBackKeyClosesTheStorageAndThenStepsTowardsTheMainScreen) {
    using namespace menuScreen;
    Session game(veteranSave());
    // Each list starts with the screen on which the storage is opened; the first press just closes
    // the storage, so that screen must still be there. Main stands twice because Back on it
    // changes nothing.
    for (const auto& way : std::vector<std::vector<const char*>>{{Weapons, Levels, LevelSets, Cars, Main, Main},
                                                                 {Stats, Tuning, Cars},
                                                                 {Tasks, LevelSets},
                                                                 {About, Main}}) {
        openScreen(game, way.front());
        openStorage(game);
        // This zone leads elsewhere from Weapons, Tasks and About, but the open storage must keep
        // the tap from changing the screen.
        game->tap(upRight);
        for (const char* screen : way) {
            game->press(Key::Back);
            EXPECT_FALSE(MainMenu::StorageOn);
            EXPECT_EQ(MainMenu::MenuScreen, screen);
        }
    }
    openScreen(game, Settings);
    game->press(Key::Back);
    EXPECT_EQ(MainMenu::MenuScreen, Main);
}

TEST(Navigation, OneLongDragMovesOneScreenAndTheCameraSettlesOnIt) {
    Session game(veteranSave());
    game->controls().fingerDown(1, {0.95f, 0.25f});
    for (float x = 0.95f; x > 0.05f; x -= 0.02f) {
        game->controls().fingerMove(1, {x, 0.25f});
        game->frames(1);
    }
    game->controls().fingerUp(1);
    game->wait(0.5);
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::Cars);
    // Works out as 7.52 times 540/960, or 4.23: the distance shrinks with the width of the screen
    // in relation to its height.
    EXPECT_NEAR(requireNamed("Camera").x(), 4 * 1.88f * 540 / 960, 0.005f);
}

TEST(Navigation, ALockedCarSetOrLevelOnlyFlashes) {
    // Tries both ways forward, the zone and the swipe. The alert starts above 0.5 and has to be
    // back at 0 after 0.2 seconds, with the screen unchanged.
    const auto expectRefused = [](Session& game, const char* screen) {
        game->tap(downRight);
        EXPECT_GT(MainMenu::LockAlert, 0.5f);
        game->swipe(Swipe::Left);
        EXPECT_EQ(scene::name(), "Garage");
        EXPECT_EQ(MainMenu::MenuScreen, screen);
        game->wait(0.2);
        EXPECT_EQ(MainMenu::LockAlert, 0);
    };
    Session game({{"Set1progress", 3}, {"car", 2}, {"LockedCar", 1}});
    openScreen(game, menuScreen::Cars);
    expectRefused(game, menuScreen::Cars);
    // Chooses the first car again, since a locked one bars the way to the level sets.
    game->tap(0.2f, 0.23f);

    openScreen(game, menuScreen::LevelSets);
    tapSet(game, 1);
    EXPECT_EQ(readInt("LockedSet"), 1);
    expectRefused(game, menuScreen::LevelSets);

    chooseLevel(game, 1, 4);
    EXPECT_TRUE(game.shows("previous level not completed"));
    expectRefused(game, menuScreen::Levels);
}

// Sets, levels and stars

TEST(LevelSets, ASetOpensAtItsNextLevel) {
    // Set 3 opens at its level 5, while set 9 opens at level 1 in spite of its progress of 6. Set
    // 4 is locked because set 3 is unfinished, though its own progress still selects level 12.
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
        tapSet(game, c.tile);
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
    // Enemy cars give 3 stars at 10,000 kills, 4 at 50,000 and 5 at 100,000, and the set asks for
    // 5. Progress 8 means that the last level of set 1 is still to be won, 9 that it is done. Once
    // both demands are met, the count is shown against the overall 73.
    for (const Case c : {Case{8, 100'000, "5/5", true, true},
                         {8, 10'000, "3/5", true, true},
                         {9, 50'000, "4/5", false, true},
                         {9, 100'000, "5/73", false, false}}) {
        Session game({{"Set1progress", c.progress}, {"progressEnemyCars", c.kills}});
        openScreen(game, menuScreen::LevelSets);
        tapSet(game, 1);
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
    game->tap(levelTile(1));
    EXPECT_TRUE(game.shows("8 stars required [7/8]"));
    EXPECT_TRUE(MainMenu::LockedLev);

    chooseLevel(game, 9, 1);
    for (const char* text :
         {"defeat the boss", "defeat the boss 3 times [3/3]", "defeat the boss 10 times [3/10]", "2/24"})
        EXPECT_TRUE(game.shows(text)) << text;
    // The stored progress of 2 opens this level, so the lock can come from the 7 stars alone.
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

    // Moves from a level with a boss and a tip to one with neither: what the first left in these
    // fields must be cleared, or it would be carried into the next level.
    game->tap(levelTile(0));
    EXPECT_EQ(LevelInfo::lastscenenum, 1);
    EXPECT_EQ(LevelInfo::WinButtons, 0);
    EXPECT_EQ(LevelInfo::Boss, "");
    EXPECT_EQ(LevelInfo::Tip1, "");
    EXPECT_EQ(Results::BossBattery, 0);
}

TEST(Levels, BothEventsRollTheirVariantsIndependently) {
    const Session game = Session::of([] {});
    std::set<std::string> seen;
    // Each new catalogue rolls both events. Two arenas and two bosses give four pairs; rolls tied
    // to each other would give just two. If the pairs are equally likely, 60 rolls miss one about
    // once in eight million runs.
    for (int visit = 0; visit < 60; ++visit) {
        const LevelInfo::Catalogue catalogue;
        seen.insert(std::string(catalogue.find(10, 1)->arena) + " " + catalogue.find(10, 2)->Boss);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Levels, ALanguageChangeRedrawsThePanelButKeepsTheTips) {
    Session game({{"Set1progress", 2}, {"level", 8}});
    openScreen(game, menuScreen::Settings);
    // Switches to Russian. The panel's text follows, but the tip was filled in when the level was
    // chosen and stays English until the relaunch fills it again.
    game->tap(0.35f, 0.28f);
    openScreen(game, menuScreen::Levels);
    EXPECT_TRUE(game.shows("предыдущий уровень не пройден"));
    EXPECT_EQ(LevelInfo::Tip2, "Watch the markers!");
    game.relaunch();
    EXPECT_EQ(LevelInfo::Tip2, "Следи за маркерами!");
}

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
    // A full bar is 80 long: 30000/50000 gives 48, 50/75 gives 53.3 and 4/10 gives 32.
    EXPECT_THAT(lengths, testing::Pointwise(testing::FloatNear(0.1f), {80.f, 48.f, 53.3f, 0.f, 0.f, 32.f, 0.f, 0.f}));
}

TEST(Stars, EverythingDoneGivesThemAll) {
    SavedValues save = veteranSave({{"ivexp", 500'000}, {"progressDailyObjectives", 50}, {"progressBoxes", 512}});
    for (const char* car : {"Iv", "Hot", "Arm", "Vrel", "Zize", "Strm", "Horn", "Rod", "Col", "Kmz"})
        for (int paint = 1; paint <= 7; ++paint)
            save[fmt::format("{}Paint{}", car, paint)] = 1;
    Session game(save);
    openScreen(game, menuScreen::Tasks);
    EXPECT_TRUE(game.shows("73/73"));
    EXPECT_TRUE(game.shows("512/512"));
    EXPECT_EQ(game.count("lockSet"), 0);
}

TEST(Levels, EveryTextFitsInBothLanguagesAndOnTallScreens) {
    // Pairs Russian with the tall screen and English with the short one, each with a veteran's
    // save and with one that has locks and no fuel, so that the warnings are measured too.
    for (const auto& [rus, height] : {std::pair{1, 1200.f}, {0, 960.f}})
        for (const SavedValues& save :
             {veteranSave({{"rus", rus}}), withFuel(0, {{"rus", rus}, {"progressEnemyCars", 10'000}})}) {
            Session game(save, {.size = {540, height}});
            openScreen(game, menuScreen::Tasks);
            EXPECT_THAT(game.textFaults(), IsEmpty());
            for (const LevelInfo::LevelSet& set : LevelInfo::levelSets) {
                openScreen(game, menuScreen::LevelSets);
                tapSet(game, set.tile);
                EXPECT_THAT(game.textFaults(), IsEmpty()) << set.name;
                game->swipe(Swipe::Left);
                // The lock is read anew each round: the swipe on a locked set is refused, so there
                // are no level tiles to tap.
                for (int tile = 0; tile < set.levels && !MainMenu::LockedSet; ++tile) {
                    game->tap(levelTile(tile));
                    EXPECT_THAT(game.textFaults(), IsEmpty()) << LevelInfo::LevelName;
                }
            }
        }
}

// Starting a level

TEST(LevelStart, TheFirstLevelStartsFromTheMainScreenAndIsFreeByTheButton) {
    for (bool bySwipe : {false, true}) {
        Session game;
        bySwipe ? game->swipe(Swipe::Left) : game->tap(downRight);
        EXPECT_EQ(scene::name(), "Shooter");
        // The level costs 36, so the swipe leaves 264 of 300, while the button on the main screen
        // is free.
        EXPECT_EQ(readInt("petrol"), bySwipe ? 264 : 300);
    }
}

TEST(LevelStart, AForcedCarPaysItsOwnFuelAndIsGivenBack) {
    // The level forces car 3, whose fuel price of 45 empties the tank. The player's own car 4
    // waits in last, and the relaunch puts it back and sets last to 0.
    Session game(withFuel(45, veteranSave({{"car", 4}})));
    enterLevel(game, 3, 3);
    EXPECT_EQ(scene::name(), "Level");
    EXPECT_EQ(readInt("petrol"), 0);
    EXPECT_EQ(readInt("car"), 3);
    EXPECT_EQ(readInt("last"), 4);

    game.relaunch();
    EXPECT_EQ(CarSelect::carnumber, 4);
    EXPECT_EQ(readInt("car"), 4);
    EXPECT_EQ(readInt("last"), 0);
}

TEST(LevelStart, TooLittleFuelFlashesTheGaugeUntilTheClockBringsMore) {
    // One unit short of the 36 that the level costs; the minute added to the clock below makes up
    // for it.
    Session game(withFuel(35));
    chooseLevel(game, 1, 2);
    EXPECT_TRUE(game.shows("refill gasoline"));
    game->tap(downRight);
    EXPECT_EQ(scene::name(), "Garage");
    EXPECT_GT(MainMenu::view.PetrolAlert->color.r, 0.9f);
    game->wait(0.8);
    EXPECT_FLOAT_EQ(MainMenu::view.PetrolAlert->color.r, 0.2f);

    game->setClock("2026-03-10T12:01");
    game->frames(1);
    EXPECT_FALSE(game.shows("refill gasoline"));
    game->swipe(Swipe::Left);
    EXPECT_EQ(scene::name(), "Level");
}

TEST(LevelStart, TwoStartsInOneFrameChargeOnce) {
    Session game(veteranSave({{"car", 4}}));
    chooseLevel(game, 3, 3);
    Controls& hands = game->controls();
    // The finger lifts right before the status is set by hand, so both requests to start fall
    // together. One charge of 45 leaves 255, two would leave 210, and last must hold the player's
    // car 4 rather than the forced car 3.
    hands.fingerDown(1, downRight.centre());
    game->frames(2);
    hands.fingerUp(1);
    LevelInfo::LevelStatus = status::NextStart;
    game->frames(3);
    EXPECT_EQ(scene::name(), "Level");
    EXPECT_EQ(readInt("petrol"), 255);
    EXPECT_EQ(readInt("last"), 4);
}

TEST(LevelStart, ALocationLoadsItsOwnSceneAsAStageOnFoot) {
    Session game(veteranSave());
    enterLevel(game, 8, 2);
    EXPECT_EQ(scene::name(), "Outskirts");
    EXPECT_EQ(LevelInfo::sceneStage, "shooter");
}

TEST(LevelStart, AChainedStartWithoutFuelWaitsOnTheLevelsScreen) {
    // The 36 for the first start leave 4, too little for the next level, so the win leads back to
    // the garage with that level chosen.
    Session game(withFuel(40));
    playLevel(game, 1, 3);
    LevelInfo::winStage();
    game->wait(1.5);
    game->tap(0.75f, 0.53f);
    game->wait(0.6);
    EXPECT_EQ(scene::name(), "Garage");
    EXPECT_TRUE(game.shows("City II"));
    EXPECT_TRUE(game.shows("refill gasoline"));
    EXPECT_EQ(readInt("petrol"), 4);
}

// The device's clock

TEST(FuelClock, AUnitComesBackEachMinuteAcrossMidnightAndNewYear) {
    struct Case {
        const char* from;
        const char* to;
        int fuel;
    };
    Session game;
    // Ninety minutes give 190, and 250 minutes stop at the full 300. The new year cases follow a
    // year of 365 and one of 366 days and still give 15 units. A clock turned back takes fuel
    // away, 30 units for half an hour, but not below 0.
    for (const Case c : {
             Case{"2026-03-10T12:00", "2026-03-10T13:30", 190},
             {"2026-03-10T12:00", "2026-03-10T16:10", 300},
             {"2026-03-10T23:50", "2026-03-11T00:05", 115},
             {"2026-12-31T23:50", "2027-01-01T00:05", 115},
             {"2028-12-31T23:50", "2029-01-01T00:05", 115},
             {"2026-03-10T12:00", "2026-03-10T11:30", 70},
             {"2026-07-10T12:00", "2026-01-11T12:00", 0},
         }) {
        // The first clock and its frame settle the stored time; the tank is set to 100 afterwards,
        // or fuel from the jump between cases would be counted in.
        game->setClock(c.from);
        game->frames(1);
        prefs::writeInt("petrol", 100);
        game->setClock(c.to);
        game->frames(1);
        EXPECT_EQ(readInt("petrol"), c.fuel) << c.from << " to " << c.to;
    }
}

TEST(EventWindows, OpenByTheClockUnlessWonInThatWindow) {
    struct Case {
        const char* time;
        int airdropMinutes, huntMinutes;
    };
    // The airdrop of midnight and the hunt of five o'clock were won on 31 December.
    Session game({{"LastAirDay", 365}, {"LastAirHours", 0}, {"LastArmDay", 365}, {"LastArmHours", 5}});
    // The rows show the airdrop opening at even hours for 90 minutes and the hunt at 0, 5 and 20
    // o'clock for 180. At 01:29 the airdrop would have a minute left but is already won; at
    // midnight of 1 January the hour matches the stored 0 but the day does not, so it is open.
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

TEST(EventWindows, TheChosenEventCountsDownAndLocksWhenItsTimeIsUp) {
    Session game(veteranSave());
    chooseLevel(game, 10, 1);
    // The airdrop of noon ends at 13:30. That is 9:55 away, but the two frames use up a moment and
    // the rest is cut to whole seconds.
    game->setClock("2026-03-10T13:20:05");
    game->frames(2);
    EXPECT_TRUE(game.shows("9:54"));
    EXPECT_FALSE(MainMenu::LockedLev);
    game->setClock("2026-03-10T13:30");
    game->frames(2);
    EXPECT_TRUE(MainMenu::LockedLev);
}

} // namespace
