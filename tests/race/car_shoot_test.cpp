/*
 * Checks what the car's guns fire, how often, from where and at whom. Most tests save a choice of
 * car, parts and paint, start a race with it, and then work through CarShoot's static fields:
 * currentBK holds the rounds left of a magazine of BK, and currentKD the time until the next
 * volley. Writing to those fields lets a test hold the guns back or make them fire at a chosen
 * moment. fireOnce and shotsIn do this for the tests that need to inspect a single volley.
 */
#include "race/abilities/sposobnosti.h"
#include "race/car/car.h"
#include "race/car/car_controls.h"
#include "race/guns/car_shoot.h"
#include "scenes/race/layers.h"
#include "scenes/race/projectiles.h"
#include "support/race_session.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::FloatNear;
using testing::Pointwise;

namespace {

std::vector<Object*> shotsIn(const RaceSession& race) {
    std::vector<Object*> shots = race.objects("");
    // Keeps the free-flying shots: whatever hangs on a parent or is tagged as a saw shares their
    // layer but is no part of a volley.
    std::erase_if(shots, [](const Object* object) {
        return object->layer() != scenes::raceLayer::playerShots || object->parent() || object->hasTag("Saw");
    });
    return shots;
}

/// Clears the air, and fires one volley from a full magazine.
std::vector<Object*> fireOnce(RaceSession& race) {
    for (Object* shot : shotsIn(race))
        shot->destroy();
    // The long cooldown comes first, so that no gun fires during the frame in which the old shots
    // disappear. Then a full magazine and a cooldown of 0 release one volley in the next frame. On
    // return currentBK and currentKD show what that volley cost, which the callers read.
    CarShoot::currentKD = 1000;
    race->frames(1);
    CarShoot::currentBK = CarShoot::BK;
    CarShoot::currentKD = 0;
    race->frames(1);
    return shotsIn(race);
}

/// A target that keeps its place beside the car.
Object& putTarget(RaceSession& race, Vec2 offset) {
    // Being a child of the camera, the target travels along with it and does not fall behind as
    // the race moves on.
    return race.put({"Target", [&](Object& target) { target.setTag("Enemy").setParent(&race.camera()); }}, offset);
}

} // namespace

TEST(CarShoot, EachCarFiresItsOwnPattern) {
    // How the volley is brought about: Rockets sets the rocket bonus directly, and the abilities
    // are started by a tap on their pad before firing.
    enum Mode { Plain, Rockets, Ability1, Ability2 };
    struct Case {
        SavedValues save;
        Mode mode;
        const char* firstShot;
        /// In rising order, each good to within `spread`.
        std::vector<float> angles;
        float spread;
        // The cartridges are what the volley takes from the magazine, which need not equal the
        // number of shots. A negative count means that rounds were gained: -3 leaves 293 in a
        // magazine of 290.
        int magazine, cartridges;
        /// At a full magazine.
        float reload;
    };
    const std::vector<float> fan{-7, -3, 0, 3, 7};
    // clang-format off
    const Case cases[] = {
        {{{"car", 1}},                                    Plain,    "Bullet",        {0}, 1.5f, 200, 1, 5.2f},
        {{{"car", 1}, {"IvBullets", 2}, {"IvBK", 2}},     Plain,    "Bullet fast",   {0}, 0.1f, 240, 1, 5.2f},
        {{{"car", 1}, {"ivStat2", 30}, {"ivStat4", 15}},  Plain,    "Bullet",        {0}, 1.5f, 215, 1, 4},
        {{{"car", 1}, {"IvPaint", 7}},                    Plain,    "Bullet",        {0}, 1.5f, 200, 1, 5.72f},
        {{{"car", 1}, {"IvPaint", 6}},                    Ability1, "Rocket",        {0}, 3.5f, 200, 1, 3.12f},
        {{{"car", 2}, {"HotMinigun", 2}},                 Plain,    "Bullet",        {0}, 3,    190, 1, 4.25f},
        {{{"car", 2}, {"HotPaint", 6}},                   Plain,    "Dragon Fire", {-90}, 0,    190, 1, 5},
        {{{"car", 3}, {"ArmPaint", 4}},                   Plain,    "Bullet pellet", fan, 0,    220, 5, 24},
        {{{"car", 3}, {"ArmPaint", 7}},                   Rockets,  "Rocket", {-11, -7, -3, 0, 3, 7, 11}, 0, 220, 7, 30},
        {{{"car", 3}, {"ArmPaint", 2}},                   Rockets,  "Bullet Heavy",  {0}, 1.9f, 220, 5, 30},
        {{{"car", 3}, {"ArmPaint", 3}},                   Rockets,  "Bullet Turrel", {0}, 2,    250, 1, 3.75f},
        {{{"car", 4}, {"VrelPaint", 3}, {"VrelAngle", 2}}, Plain,   "Bullet fast", {0, 0}, 0,   180, 2, 11.55f},
        {{{"car", 4}},                                    Ability2, "Bullet fast", {0, 0, 0}, 0, 180, 3, 7.47f},
        {{{"car", 5}},                                    Plain,    "Bullet slug", {-5, -1.5f, 1.5f, 5}, 0, 300, 4, 27},
        {{{"car", 5}, {"ZizePaint", 4}},                  Rockets,  "Rocket", {-9, -5, -1.5f, 1.5f, 5, 9}, 0, 300, 6, 27},
        {{{"car", 7}},                                    Plain,    "Bullet",        {0}, 2,    230, 1, 6},
        {{{"car", 8}},                                    Plain,    "Bullet pellet", fan, 0,    170, 3, 25},
        {{{"car", 8}, {"RodDragon", 2}},                  Plain,    "Bullet pellet", {-95, -90, -85, -7, 0, 7}, 0, 170, 3, 25},
        {{{"car", 13}, {"ColSafe", 2}},                   Plain,    "Bullet Heavy",  {0}, 1.5f, 260, 5, 28},
        {{{"car", 13}, {"ColPaint", 2}},                  Plain,    "Bullet pellet", fan, 0,    290, 5, 25.2f},
        {{{"car", 13}},                                   Ability2, "Bullet pellet", fan, 0,    290, 5, 8.4f},
        {{{"car", 13}, {"ColPaint", 1}},                  Ability2, "Bullet Heavy",  {0}, 1.5f, 290, 5, 8.4f},
        {{{"car", 13}},                                   Rockets,  "Rocket",        {0}, 2,    290, -3, 28},
        {{{"car", 14}},                                   Plain,    "Bullet",        {0}, 2.5f, 200, 1, 6},
        {{{"car", 14}, {"Kmz3", 2}},                      Plain,    "Bullet",        {0}, 2,    200, 1, 9},
    };
    // clang-format on
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.save));
        RaceSession race(expected.save);
        race->wait(0.2);
        if (expected.mode == Rockets)
            Car::Rocketsbonus = 6;
        else if (expected.mode != Plain)
            race->tap(expected.mode == Ability1 ? CarControls(1).ability1() : CarControls(1).ability2());

        const std::vector<Object*> shots = fireOnce(race);
        ASSERT_FALSE(shots.empty());
        std::vector<float> angles;
        // As a signed turn from 0, a shot to the right reads -7 and not 353, which the table and
        // the sorting rely on.
        for (const Object* shot : shots)
            angles.push_back(turnBetween(0, shot->angle()));
        std::ranges::sort(angles);

        EXPECT_EQ(shots.front()->name(), expected.firstShot);
        // Pointwise also fails when the lengths differ, so this checks the number of shots too.
        // The extra 0.01 leaves room for rounding in rows whose spread is 0.
        EXPECT_THAT(angles, Pointwise(FloatNear(expected.spread + 0.01f), expected.angles));
        EXPECT_EQ(CarShoot::BK, expected.magazine);
        EXPECT_EQ(CarShoot::BK - CarShoot::currentBK, expected.cartridges);
        // The reload grows as the magazine empties, up to double when nothing is left. By the time
        // it is set, the volley has been paid for: 5 rounds out of 220 give 440 / 435 = 1.011, so
        // a reload of 24 becomes about 24.28.
        const float drained = 2.f * expected.magazine / (2 * expected.magazine - expected.cartridges);
        EXPECT_NEAR(CarShoot::currentKD, expected.reload * drained, 0.02f);
    }
}

TEST(CarShoot, AStrayRoundEndsInTheVerge) {
    RaceSession race;
    CarShoot::currentBK = 0;
    // The Ref turns false once the round has been destroyed, which is how its end is noticed.
    const Ref<Object> round = race.put(scenes::projectiles::bullet(), {1, 1}, 90);
    race->wait(0.15);
    EXPECT_FALSE(round);
}

TEST(CarShoot, TwinBarrelsTakeTurns) {
    RaceSession race;
    race->wait(0.2);
    // The side is read at once as a plain number, since the next fireOnce destroys this shot.
    const float first = fireOnce(race).at(0)->y();
    EXPECT_NEAR(std::abs(first), 0.16f, 0.02f);
    EXPECT_NEAR(fireOnce(race).at(0)->y(), -first, 0.03f);
}

TEST(CarShoot, IsSilentBeforeTheStartWithoutAVolleyAndOnUnarmedLevels) {
    {
        RaceSession race({{"car", 3}}, {.waiting = true});
        race->wait(1);
        EXPECT_EQ(CarShoot::currentBK, 220);
        race.start();
        // This car spends 5 rounds a volley. From 9 it can fire once, and the 4 that remain are
        // too few for another, so they must still be there after 4 seconds.
        CarShoot::currentBK = 9;
        race->wait(4);
        EXPECT_EQ(CarShoot::currentBK, 4);
    }
    // Magazine points are saved as well, to show that they add no rounds on a level that has no
    // guns.
    RaceSession race({{"ivStat4", 20}}, {.set = 7, .level = 1});
    race->wait(1);
    EXPECT_EQ(CarShoot::BK, 0);
    EXPECT_FALSE(race.heard("race/shoot1"));
}

TEST(CarShoot, TheAutoAimTakesTheNearestEnemyInsideItsArc) {
    // Targets at 12 degrees 1 away, at -4 degrees 4 away and at 8 degrees 3 away; arcs of 10, 5 and 15 to each side.
    const std::pair<SavedValues, int> cases[] = {
        {{{"car", 4}, {"VrelAngle", 2}}, 2},
        {{{"car", 4}, {"VrelPaint", 5}}, 1},
        {{{"car", 4}, {"VrelAngle", 2}, {"VrelPaint", 5}}, 0},
    };
    // An arc of 10 leaves out the target at 12 degrees, and of the other two the one 3 away is
    // nearer than the one 4 away. An arc of 5 leaves just the one at -4. An arc of 15 takes in all
    // three, so the one 1 away wins.
    for (const auto& [save, chosen] : cases) {
        SCOPED_TRACE(testing::PrintToString(save));
        RaceSession race(save);
        race->wait(0.5);
        // The offsets start from the muzzle, because the bearings in the table are those seen by
        // the gun and not by the middle of the car.
        const Vec2 muzzle = requireNamed("Muzzle").position() - race.car().position();
        const Object* targets[] = {&putTarget(race, muzzle + heading(12)), &putTarget(race, muzzle + heading(-4) * 4),
                                   &putTarget(race, muzzle + heading(8) * 3)};
        const float bearings[] = {12, -4, 8};

        EXPECT_NEAR(turnBetween(0, fireOnce(race).at(0)->angle()), bearings[chosen], 0.1f);
        EXPECT_EQ(requireNamed("Aim marker").position(), targets[chosen]->position());
    }
}

TEST(CarShoot, DoorGunsFireSidewaysOutOfTheSameMagazine) {
    // Zuvudo's door guns cover the sides ahead, the collector's loopholes the sides behind.
    const struct {
        SavedValues save;
        Vec2 target;
        float angle;
    } cases[] = {
        {{{"car", 7}, {"HornDoorguns", 2}}, {1, 1.25f}, 46},
        {{{"car", 13}, {"ColLoopholes", 2}}, {-1, 1.25f}, 112},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.save));
        RaceSession race(c.save);
        // The main gun is kept from firing by its cooldown, so any round that leaves the magazine
        // was fired by the side guns.
        CarShoot::currentKD = 1e6f;
        CarShoot::currentBK = 3;
        // A target straight ahead is outside the side guns' reach, and the magazine must stay at 3
        // for a whole second.
        putTarget(race, {2, 0});
        race->wait(1);
        EXPECT_EQ(CarShoot::currentBK, 3);

        putTarget(race, c.target);
        race->frames(2);
        EXPECT_NEAR(shotsIn(race).at(0)->angle(), c.angle, 3);
        race->wait(2);
        // The side guns went on until the 3 shared rounds were used up.
        EXPECT_EQ(CarShoot::currentBK, 0);
    }
}
