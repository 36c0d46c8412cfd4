/*
 * Checks how the road moves and what it carries: the distance left, the boss, the wreck, passing
 * pieces and the finish, over times from a few frames to ten minutes. Positions are compared with
 * the camera or with expected speeds, so the results must not depend on the frame rate.
 */
#include "profile/levels/level_info.h"
#include "race/car/car.h"
#include "race/car/car_controls.h"
#include "race/hud/dist.h"
#include "race/road/movers.h"
#include "support/race_session.h"

using namespace engine;

TEST(Road, WaitingOnTheStartScreenUsesNoDistanceAndCallsNoBoss) {
    RaceSession race({}, {.set = 9, .level = 8, .traffic = true, .waiting = true});
    race->wait(60);
    EXPECT_EQ(Dist::FinDist, 20);
    race.start();
    const auto bossCame = [&] {
        // The condition runs again and again while waiting, so it also keeps the car alive until
        // the boss comes.
        Car::currentHP = Car::HP;
        return race.count("Boss") > 0;
    };
    ASSERT_TRUE(race->waitUntil(bossCame, 60));
    EXPECT_EQ(Dist::FinDist, 0);
    EXPECT_EQ(race.count("Finish"), 0);
}

TEST(Road, AWreckStaysOnItsPatchOfAsphalt) {
    RaceSession race({{"car", 5}});
    const Object& wreck = race.put({"Wreck", [](Object& object) { object.add<Parent>(); }}, {5, 1});
    const Sprite& strip = requireNamed("Road strip").get<Sprite>();
    // One repeat of the texture is 4 units long.
    const auto patch = [&] { return (wreck.x() - race.camera().x()) / 4 + strip.textureOffset.x; };

    race->frames(2);
    const float first = patch();
    for (int look = 0; look < 6; ++look) {
        race->wait(0.23);
        // The texture looks the same after each whole repeat, so only the fraction counts: a
        // difference of 2.001 becomes 0.001. The tolerance of 0.003 is 0.012 units of road.
        EXPECT_NEAR(std::remainder(patch() - first, 1.f), 0, 0.003f);
    }
}

TEST(Road, APieceOfRoadPassesAndExpiresAndAnUprightChildIgnoresItsParent) {
    Session yard = Session::of([] {
        Object& piece = create("Piece", {8, 1});
        piece.add<povorot>(30.f);
        piece.add<RoadDestroy>();
        piece.addChild("Sign").add<StabAngle>();
    });
    const Ref<Object> piece = requireNamed("Piece");
    const float from = piece->x();
    yard->wait(2);
    // Two seconds at 6.4 units a second, to the left.
    EXPECT_NEAR(piece->x() - from, -12.8f, 0.01f);
    EXPECT_EQ(piece->y(), 0);
    EXPECT_NEAR(piece->angle(), 30, 0.01f);
    EXPECT_NEAR(turnBetween(0, requireNamed("Sign").angle()), 0, 0.01f);
    yard->wait(0.55);
    // The piece must be gone 2.55 seconds after the start, and its reference then turns empty.
    EXPECT_FALSE(piece);
}

TEST(Road, PlaysTheSameAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        RaceSession race({}, {}, {.fps = fps});
        const double started = time::game();

        // Steering force over drag: (8 + 18) / (30 x 0.24).
        race->controls().fingerDown(0, CarControls(1).left().centre());
        race->wait(0.36);
        EXPECT_NEAR(Car::Turn, 3.7f, 0.18f);
        race->controls().fingerUp(0);

        // 400 units at 6.4 a second.
        ASSERT_TRUE(race->waitUntil([] { return LevelInfo::LevelStatus == status::Won; }, 70));
        EXPECT_NEAR(time::game() - started, 62.5, 0.6);
    }
}

TEST(Road, NothingPilesUpInTenMinutes) {
    RaceSession race({}, {.set = 3, .level = 4, .traffic = true, .waiting = true}, {.fps = 30});
    // Puts the end of the level out of reach: at 6.4 units a second, ten minutes cover only 3,840
    // of these 100,000 units.
    requireNamed("Distance").setLocalPosition({1e5f, 0});
    race.start();

    // The count swings with the fighting, so each spell is judged by its quietest moment.
    const auto quietestOf = [&](int seconds) {
        std::size_t fewest = SIZE_MAX;
        for (int second = 0; second < seconds; ++second) {
            // Raising the maximum along with the current value keeps the car from dying, as a
            // defeat would end the test early.
            Car::currentHP = Car::HP = 1e4f;
            race->tap(second % 2 ? CarControls(1).ability1() : CarControls(1).ability2());
            race->frames(26);
            fewest = std::min(fewest, race->runtime().objectCount());
        }
        return fewest;
    };
    const std::size_t early = quietestOf(120);
    // Only passes the time between the two measured spells of two minutes; its result is not
    // needed. Growth of more than ten objects counts as a pile-up.
    quietestOf(360);
    EXPECT_LE(quietestOf(120), early + 10);
    EXPECT_EQ(LevelInfo::LevelStatus, status::Playing);
}

TEST(Road, TheHudFitsInBothLanguages) {
    for (const int rus : {0, 1}) {
        for (const RaceChoice choice : {RaceChoice{.set = 3, .level = 12}, RaceChoice{.set = 4, .level = 12}}) {
            RaceSession race({{"rus", rus}}, choice);
            race->wait(0.5);
            EXPECT_EQ(race.textFaults(), std::vector<std::string>{});
        }
    }
}
