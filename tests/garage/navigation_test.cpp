/*
 * Moves between the garage screens by zone, swipe, drag and Back key, and checks where
 * MainMenu::MenuScreen ends up. Most cases use a veteran save so that locks do not stand in the
 * way; the others use a save with little progress to meet the locks. Where timing or several
 * fingers matter, the fingers are driven frame by frame through the controls. Steps within a case
 * depend on each other, since each starts from the screen that the last one left.
 */
#include "garage/cars/car_list.h"
#include "garage/zones.h"
#include "profile/main_menu.h"
#include "support/journeys.h"

using namespace engine;
using namespace garage_zones;
using playtest::Swipe;
using prefs::readInt;

TEST(Navigation, EveryMoveWorksByZoneAndBySwipe) {
    using namespace menuScreen;
    struct Move {
        Rect zone;
        Swipe swipe;
        const char* to;
    };
    // The order is a route: each move starts on the screen named by the one before. It starts and
    // ends on Main, so the second round, made by swipes, can follow in the same session.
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
            // Forgotten before each move, or the click of an earlier one would satisfy the check.
            game.forgetSounds();
            bySwipe ? game->swipe(move.swipe) : game->tap(move.zone);
            // Stops at the first wrong screen, because the remaining moves would start from the
            // wrong place.
            ASSERT_EQ(MainMenu::MenuScreen, move.to) << (bySwipe ? "by swipe" : "by zone");
            EXPECT_TRUE(game.heard("klik"));
        }
}

TEST(Navigation, TheBackKeyClosesTheStorageAndThenStepsTowardsTheMainScreen) {
    using namespace menuScreen;
    Session game(veteranSave());
    // Each list begins with the screen to open, since the first Back only closes the storage above
    // it. From Stats the three presses give Stats, Tuning and Cars. The first list ends with Main
    // twice because Back on Main stays there.
    for (const auto& way : std::vector<std::vector<const char*>>{{Weapons, Levels, LevelSets, Cars, Main, Main},
                                                                 {Stats, Tuning, Cars},
                                                                 {Tasks, LevelSets},
                                                                 {About, Main}}) {
        openScreen(game, way.front());
        openStorage(game);
        // Without the storage on top, this tap could move the screen beneath; the first check in
        // the loop shows that it did not.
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
    // The drag covers 0.9 of the width in 45 frames, far more than the 0.3 that suffices for a
    // swipe elsewhere here, yet it may count only once.
    for (float x = 0.95f; x > 0.05f; x -= 0.02f) {
        game->controls().fingerMove(1, {x, 0.25f});
        game->frames(1);
    }
    game->controls().fingerUp(1);
    game->wait(0.5);
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::Cars);
    // The expected place works out at 4.23.
    EXPECT_NEAR(requireNamed("Camera").x(), 4 * 1.88f * 540 / 960, 0.005f);
}

TEST(Navigation, ALockedCarSetOrLevelOnlyFlashes) {
    // Frame by frame, as the driver's own swipe would be, but without its half second after.
    const auto swipeLeft = [](Session& game) {
        constexpr int frames = 6;
        constexpr float stride = 0.05f;
        // Six strides of 0.05 run from 0.65 to 0.35, centred on the middle of the screen.
        Vec2 place{0.5f + stride * frames / 2, 0.5f};
        game->controls().fingerDown(1, place);
        game->frames(1);
        for (int frame = 0; frame < frames; ++frame) {
            game->controls().fingerMove(1, place += Vec2{-stride, 0});
            game->frames(1);
        }
        game->controls().fingerUp(1);
        game->frames(1);
    };
    const auto expectRefused = [&](Session& game, const char* screen) {
        game->tap(downRight);
        EXPECT_GT(MainMenu::LockAlert, 0.5f);
        // The flash of the tap must die out first, or it would pass for that of the swipe. It is
        // gone within half a second, which is also why the swipe is made by hand: a wait after it
        // would hide the flash.
        game->wait(0.5);
        ASSERT_EQ(MainMenu::LockAlert, 0) << "the tap's flash is over";
        swipeLeft(game);
        EXPECT_GT(MainMenu::LockAlert, 0.5f) << "the swipe flashes the lock";
        EXPECT_EQ(scene::name(), "Garage");
        EXPECT_EQ(MainMenu::MenuScreen, screen);
        game->wait(0.7);
        EXPECT_EQ(MainMenu::LockAlert, 0);
        EXPECT_EQ(MainMenu::MenuScreen, screen);
    };
    Session game({{"Set1progress", 3}, {"car", 2}, {"LockedCar", 1}});
    openScreen(game, menuScreen::Cars);
    expectRefused(game, menuScreen::Cars);
    // Choosing another row takes the locked car out of the way, so that the next screens can be
    // reached.
    game->tap(0.2f, 0.23f);

    openScreen(game, menuScreen::LevelSets);
    game->tap(setTile(1));
    EXPECT_EQ(readInt("LockedSet"), 1);
    expectRefused(game, menuScreen::LevelSets);

    chooseLevel(game, 1, 4);
    // With Set1progress at 3, level 4 is the first one still closed.
    EXPECT_TRUE(game.shows("previous level not completed"));
    expectRefused(game, menuScreen::Levels);
}

TEST(Navigation, TheFingerThatLeavesTheTasksMaySwipeAgainOnceTheLockHasRunOut) {
    Session game(veteranSave());
    openScreen(game, menuScreen::Tasks);
    const auto dragTo = [&](Vec2 place) {
        game->controls().fingerMove(1, place);
        game->frames(2);
    };
    game->controls().fingerDown(1, {0.8f, 0.8f});
    game->frames(1);
    dragTo({0.8f, 0.7f});
    // This leftward drag comes right after the upward one that left Tasks, so it is ignored. After
    // half a second the same finger, never lifted, makes another of the same length and it counts.
    dragTo({0.6f, 0.7f});
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::LevelSets);
    game->wait(0.5);
    dragTo({0.4f, 0.7f});
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::Levels);
}

TEST(Navigation, OfTwoFingersLiftedTogetherOnlyOneCounts) {
    Session game({{"Set1progress", 2}});
    const auto tapBoth = [&](Rect first, Rect second) {
        game->controls().fingerDown(1, first.centre());
        game->controls().fingerDown(2, second.centre());
        game->frames(2);
        // No frame runs between the two lifts, so the game sees both at once.
        game->controls().fingerUp(1);
        game->controls().fingerUp(2);
        game->wait(0.5);
    };
    tapBoth(upRight, downLeft);
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::About);

    openScreen(game, menuScreen::Cars);
    tapBoth(car_list::rowZone(5), downRight);
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::LevelSets);
    // The save holds no "car", so 0 means that no choice was stored. The button won, and the row
    // under the other finger was not taken.
    EXPECT_EQ(readInt("car"), 0) << "a locked car was taken past its lock";
}
