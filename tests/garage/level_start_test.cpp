/*
 * Starts levels from the garage and checks what a start costs, which car drives and which scene
 * loads. Each case builds a Session on a save, reaches the level through the screens or a helper,
 * then reads the outcome from the stored prefs and the current scene. The prices agree across the
 * cases: 36 for a start in set 1, and 45 for level 3 of set 3.
 */
#include "garage/control/controller.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "support/journeys.h"

using namespace engine;
using namespace garage_zones;
using playtest::Swipe;
using prefs::readInt;

TEST(LevelStart, TheFirstLevelStartsFromTheMainScreenAndIsFreeByTheButton) {
    for (bool bySwipe : {false, true}) {
        Session game;
        bySwipe ? game->swipe(Swipe::Left) : game->tap(downRight);
        EXPECT_EQ(scene::name(), "Shooter");
        // The swipe pays, 300 - 36 = 264, while the button leaves the full 300.
        EXPECT_EQ(readInt("petrol"), bySwipe ? 264 : 300);
    }
}

TEST(LevelStart, AForcedCarPaysItsOwnFuelAndIsGivenBack) {
    Session game(withFuel(45, veteranSave({{"car", 4}})));
    enterLevel(game, 3, 3);
    EXPECT_EQ(scene::name(), "Level");
    EXPECT_EQ(readInt("petrol"), 0);
    EXPECT_EQ(readInt("car"), 3);
    // While car 3 is lent, "last" remembers the player's own car 4; the relaunch puts it back and
    // clears "last" to 0.
    EXPECT_EQ(readInt("last"), 4);

    game.relaunch();
    EXPECT_EQ(CarSelect::carnumber, 4);
    EXPECT_EQ(readInt("car"), 4);
    EXPECT_EQ(readInt("last"), 0);
}

TEST(LevelStart, TooLittleFuelFlashesTheGaugeUntilTheClockBringsMore) {
    // 35 is one short of the price of 36, so a single unit gained from the clock is enough.
    Session game(withFuel(35, {{"Set1progress", 3}}));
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
    hands.fingerDown(1, downRight.centre());
    game->frames(2);
    hands.fingerUp(1);
    // Set before the lifted finger has had its frame, so both starts are pending together. One
    // charge leaves 300 - 45 = 255; a second would leave 210.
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
    Session game(withFuel(40, {{"Set1progress", 3}}));
    playLevel(game, 1, 3);
    LevelInfo::winStage();
    game->wait(1.5);
    game->controls().fingerDown(1, {0.75f, 0.53f});
    game->frames(2);
    game->controls().fingerUp(1);
    ASSERT_TRUE(game->waitUntil([] { return LevelInfo::LevelStatus == status::NextStart; }, 1));
    EXPECT_TRUE(game.shows("Loading…")) << "the main screen is covered on the way";
    game->wait(0.6);
    EXPECT_EQ(scene::name(), "Garage");
    EXPECT_FALSE(game.shows("Loading…"));
    EXPECT_TRUE(game.shows("City II"));
    EXPECT_TRUE(game.shows("refill gasoline"));
    // The first level took 40 - 36 = 4, and the refused start takes nothing more.
    EXPECT_EQ(readInt("petrol"), 4);
}
