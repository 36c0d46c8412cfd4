/*
 * Checks the player's car from its starting stats to the end of a stage. Each test saves a
 * profile, builds a RaceSession from it, and acts through held pads, keys, objects put on the road
 * or direct writes to Car's static fields. It then lets the race run and reads those fields, the
 * level status or the saved values. Because currentHP, currentBK and currentKD are static and
 * live, tests set them just before the step that they measure.
 */
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "race/car/car.h"
#include "race/car/car_controls.h"
#include "race/guns/car_shoot.h"
#include "race/hud/dist.h"
#include "race/level/level_zones.h"
#include "scenes/race/layers.h"
#include "scenes/race/pickups.h"
#include "support/race_session.h"

using namespace engine;

namespace {

// The pads of the first layout, which the tests that steer by touch hold down.
constexpr CarControls wide(1);

/// Something that touches the car, and is told apart only by its name.
Template thing(const std::string& name, Contact contact) {
    return {name, [contact](Object& object) {
                object.setLayer(scenes::raceLayer::enemyShots);
                // At a mass of 0.01 against a car's 0.17 or more, even a solid hit hardly moves
                // the car.
                object.add<Body>(Body::Settings{.mass = 0.01f}).setVelocity({4, 0});
                object.add<Collider>(Shape::circle(0.1f), contact);
            }};
}

// Measures one hit from full health. If nothing happens within a second the result is 0. currentHP
// is left as the hit made it, which lets a caller look at the health itself afterwards.
float lossTo(RaceSession& race, const Template& hit, Vec2 offset) {
    Car::currentHP = Car::HP;
    const Ref<Object> object = race.put(hit, offset);
    race->waitUntil([] { return Car::currentHP < Car::HP; }, 1);
    const float lost = Car::HP - Car::currentHP;
    // A hit that survives its contact is removed, so that it cannot strike again during the next
    // measurement. The loss has already been read by then.
    if (object)
        object->destroy();
    race->frames(2);
    return lost;
}

void collect(RaceSession& race, const Template& pickUp) {
    const Ref<Object> item = race.put(pickUp);
    // A failed assertion leaves this helper but not the test that called it, so that test's later
    // checks still run.
    ASSERT_TRUE(race->waitUntil([&] { return !item; }, 1));
}

// Positive in front of the camera's middle and negative behind it. The camera moves on with the
// race, so the car's own x would say little.
float aheadOfCamera(const RaceSession& race) {
    return race.car().x() - race.camera().x();
}

} // namespace

TEST(Car, TakesItsStatsFromTheCarItsPartsItsPaintAndItsPoints) {
    // Parts count for the car they belong to: the third row saves ArmArmor, a part of car 3, with
    // car 1, and apart from its health every value is that of a bare car 1.
    struct Case {
        SavedValues save;
        float hp;
        int control;
        float inerc;
        int speed;
        float taran, mass, pace;
    };
    // clang-format off
    const Case cases[] = {
        {{{"car", 1}},                                                     120,  8, 18, 25, 0.12f, 0.24f,  1.6f},
        {{{"car", 1}, {"IvPaint", 2}, {"IvBK", 2}, {"IvKarkas", 1}},       140,  8, 23, 25, 0.15f, 0.31f,  1.6f},
        {{{"car", 1}, {"IvPaint", 7}, {"ivStat3", 12}, {"ArmArmor", 2}},   107,  8, 18, 25, 0.12f, 0.24f,  1.6f},
        {{{"car", 2}, {"HotPaint", 3}, {"HotSport", 2}},                   100,  7, 14, 27, 0.1f,  0.2f,   1.65f},
        {{{"car", 3}, {"ArmArmor", 2}, {"ArmTaran", 2}, {"ArmRadar", 2}},  130, 15, 32, 35, 0.15f, 0.565f, 1.5f},
        {{{"car", 4}},                                                      70, 10, 10, 20, 0.09f, 0.171f, 1.6f},
        {{{"car", 5}, {"ZizeEngine", 2}, {"ZizeBlade", 2}},                150, 30, 47, 70, 0.3f,  1.3f,   1.4f},
        {{{"car", 5}, {"ZizePaint", 7}},                                   150, 20, 50, 65, 0.36f, 1.2f,   1.3f},
        {{{"car", 7}},                                                     130,  8, 25, 26, 0.12f, 0.3f,   1.6f},
        {{{"car", 8}},                                                     100,  7, 18, 20, 0.12f, 0.25f,  1.65f},
        {{{"car", 13}, {"ColSafe", 2}, {"ColArmor", 2}},                   135, 13, 33, 35, 0.12f, 0.58f,  1.55f},
        {{{"car", 14}, {"Kmz1", 2}, {"KmzPaint", 5}},                      140, 32, 55, 70, 0.25f, 1.15f,  1.3f},
    };
    // clang-format on
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.save));
        RaceSession race(expected.save);
        const Car& car = race.car().get<Car>();
        EXPECT_EQ(Car::HP, expected.hp);
        EXPECT_EQ(Car::currentHP, expected.hp);
        EXPECT_EQ(Car::Control, expected.control);
        EXPECT_EQ(car.Inerc, expected.inerc);
        EXPECT_EQ(car.Speed, expected.speed);
        // The values built up from fractions are compared with room for rounding, while the whole
        // ones before must match exactly.
        EXPECT_FLOAT_EQ(Car::Taran, expected.taran);
        EXPECT_FLOAT_EQ(race.car().get<Body>().mass(), expected.mass);
        EXPECT_FLOAT_EQ(Car::LEVELSPEED, expected.pace);
    }
}

TEST(Car, TheTankersRecoveryPartWorksWithItsBlade) {
    // Kmz4 gives nothing without Kmz1. Kmz1 alone returns 0.3, and either Kmz3 or Kmz4 beside it
    // raises that to 0.5, the same share for both.
    const std::pair<SavedValues, float> cases[] = {
        {{{"car", 14}, {"Kmz4", 2}}, 0.f},
        {{{"car", 14}, {"Kmz1", 2}}, 0.3f},
        {{{"car", 14}, {"Kmz1", 2}, {"Kmz3", 2}}, 0.5f},
        {{{"car", 14}, {"Kmz1", 2}, {"Kmz4", 2}}, 0.5f},
    };
    for (const auto& [save, share] : cases) {
        RaceSession race(save);
        EXPECT_EQ(Car::meleeRegenCoef, share);
    }
}

TEST(Car, TakesOilOnlyWhenThereIsEnough) {
    struct Case {
        SavedValues save;
        float factor;
        int left;
    };
    // The need depends on car and paint. Car 1 keeps its three and its factor of 1, but with paint
    // 3 it spends one for 1.1. Car 5 uses two at once, and car 14 with a single one spends
    // nothing. With bon6mode at 0 the oil stays in store, even on car 3, which needs just one.
    const Case cases[] = {
        {{{"car", 1}, {"bonus6", 3}, {"bon6mode", 1}}, 1, 3},
        {{{"car", 1}, {"IvPaint", 3}, {"bonus6", 3}, {"bon6mode", 1}}, 1.1f, 2},
        {{{"car", 3}, {"bonus6", 1}, {"bon6mode", 1}}, 1.2f, 0},
        {{{"car", 3}, {"bonus6", 1}, {"bon6mode", 0}}, 1, 1},
        {{{"car", 5}, {"bonus6", 2}, {"bon6mode", 1}}, 1.2f, 0},
        {{{"car", 14}, {"bonus6", 1}, {"bon6mode", 1}}, 1, 1},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.save));
        RaceSession race(expected.save);
        EXPECT_EQ(MainMenu::bon6, expected.factor);
        EXPECT_EQ(prefs::readInt("bonus6"), expected.left);
    }
}

TEST(Car, FollowsThePadsAndStaysOnTheRoadAndTheScreen) {
    RaceSession race;
    race->wait(0.5);
    // Half a second lets the car settle at its cruising place. With no pad held it must then keep
    // that distance from the camera.
    const float cruising = aheadOfCamera(race);
    race->wait(2);
    EXPECT_NEAR(aheadOfCamera(race), cruising, 0.01f);

    // The dusty road's edges are 1.6 out, and the car is 0.45 wide.
    race.hold(wide.left(), 2);
    // The car's middle stops half its width short of the edge: 1.6 - 0.45 / 2 = 1.375.
    EXPECT_NEAR(race.car().y(), 1.375f, 0.05f);
    race.hold(wide.right(), 2);
    EXPECT_NEAR(race.car().y(), -1.375f, 0.05f);
    race.hold(wide.throttle(), 3);
    // Throttle and brake move the car within the picture, and a hold of 3 seconds is long enough
    // to reach either limit.
    EXPECT_NEAR(aheadOfCamera(race), 2.95f, 0.12f);
    race.hold(wide.brake(), 3);
    EXPECT_NEAR(aheadOfCamera(race), -3.2f, 0.15f);
}

TEST(Car, TheSecondLayoutHasNarrowSidesAndTheKeysWorkInBoth) {
    for (const int layout : {1, 2}) {
        RaceSession race({{"buttons", layout}});
        EXPECT_EQ(race.count("buttons" + std::to_string(layout)), 1);
        EXPECT_EQ(race.count("buttons"), 1);
        // The same spot on the screen means two things. In the first layout it steers left, and in
        // the second, with its narrower sides, it brakes, so the car drops back and does not
        // change lanes.
        race.hold({0.28f, 0.9f, 0, 0}, 0.25);
        race->wait(0.5);
        EXPECT_EQ(race.car().y() > 0.3f, layout == 1);
        EXPECT_EQ(aheadOfCamera(race) < -2.4f, layout == 2);

        // The earlier touch leaves the car in a different lane in each layout, so the key's effect
        // is measured from wherever it is now.
        const float lane = race.car().y();
        race->controls().setKey(Key::D, true);
        race->wait(0.3);
        EXPECT_LT(race.car().y(), lane - 0.4f);
    }
}

TEST(Car, LosesWhatTheNameOfTheHitSays) {
    struct Case {
        const char* name;
        float plain, armoured;
    };
    const Case shots[] = {{"EnemyBull", 4, 3}, {"EnemyShell", 40, 30}, {"EnemyRock", 20, 15}, {"EnemyFire", 1, 1}};
    for (const bool armour : {false, true}) {
        RaceSession race({{"car", 3}, {"ArmArmor", armour ? 2 : 1}});
        // Armour takes a quarter off bullets, shells and rocks, as in 40 * 0.75 = 30, but fire
        // still costs its 1 point.
        for (const Case& shot : shots)
            EXPECT_EQ(lossTo(race, thing(shot.name, Contact::Trigger), {}), armour ? shot.armoured : shot.plain);
        // The barrel is solid, so it starts clear of the car and runs into it. With armour the
        // loss is a whole 11, where three quarters of 15 would be 11.25.
        EXPECT_EQ(lossTo(race, thing("Barrel", Contact::Solid), {0.8f, 0}), armour ? 11 : 15);
    }
}

TEST(Car, RamsHurtLessWithACageABumperOrABlade) {
    const std::pair<SavedValues, float> cases[] = {
        {{{"car", 1}}, 25},
        {{{"car", 1}, {"IvKarkas", 2}}, 17},
        {{{"car", 8}, {"RodBumper", 2}}, 12.5f},
        {{{"car", 5}}, 17},
    };
    for (const auto& [save, damage] : cases) {
        RaceSession race(save);
        // A bare car 1 loses the full 25. Its cage brings that down to 17, which car 5 gets
        // without any part, and the bumper of car 8 halves it to 12.5.
        EXPECT_EQ(lossTo(race, thing("Taran", Contact::Solid), {1.2f, 0}), damage);
    }

    // Half of a barrel's 15 goes through the blade, and one whole point of a fifth of that comes back.
    RaceSession race({{"car", 5}, {"ZizeBlade", 2}});
    lossTo(race, thing("Barrel", Contact::Solid), {1.4f, 0});
    EXPECT_FLOAT_EQ(Car::currentHP, 150 - 7.5f + 1);
    // A fifth of 7.5 is 1.5. One point has been paid back, and the remaining 0.5 stays here.
    EXPECT_FLOAT_EQ(Car::meleeRegen, 0.5f);
}

TEST(Car, TheVergeWearsItDownButKillsOnlyInTheChallenge) {
    {
        RaceSession race;
        Car::currentHP = 10;
        race.hold(wide.left(), 4);
        // Four seconds on the verge cost about 4 points, and the stage goes on. The same start and
        // the same hold end the challenge below.
        EXPECT_NEAR(Car::currentHP, 5.97f, 0.04f);
    }
    RaceSession challenge({}, {.set = 7, .level = 1});
    Car::currentHP = 10;
    challenge.hold(wide.left(), 4);
    EXPECT_EQ(LevelInfo::LevelStatus, status::Lost);
}

TEST(Car, PickUpsRefillAndRepairUpToTheLimit) {
    RaceSession race;
    // With the guns held back, every change in the magazine comes from a pick-up.
    CarShoot::currentKD = 1e6f;
    CarShoot::currentBK = 20;
    Car::currentHP = 80;

    collect(race, scenes::pickups::ammunition());
    // The box adds 150 rounds to the 20.
    EXPECT_EQ(CarShoot::currentBK, 170);
    EXPECT_TRUE(race.heard("race/soundPatroni"));
    collect(race, scenes::pickups::repair());
    EXPECT_EQ(Car::currentHP, 105);
    EXPECT_TRUE(race.shows("+25"));
    collect(race, scenes::pickups::repair());
    // Another 25 would make 130, but the car's limit is 120.
    EXPECT_EQ(Car::currentHP, 120);

    collect(race, scenes::pickups::rockets());
    // The rockets bring rounds as well, cut off at the magazine's 200.
    EXPECT_EQ(CarShoot::currentBK, 200);
    EXPECT_NEAR(Car::Rocketsbonus, 6, 0.05f);
}

TEST(Car, TheRadarAnnouncesPickUps) {
    for (const int radar : {1, 2}) {
        RaceSession race({{"car", 3}, {"ArmRadar", radar}});
        race->wait(2);
        race.put(scenes::pickups::repair(), {7, 1});
        race->frames(2);
        // No blip appears without the part, at state 1, and one with it, at state 2.
        EXPECT_EQ(race.count("Radar blip"), radar - 1);
    }
}

TEST(Car, TheFinishLineWinsTheStageAndPays) {
    RaceSession race({{"money", 100}, {"Set1progress", 5}});
    ASSERT_TRUE(race->waitUntil([] { return !LevelInfo::playing(); }, 70));
    EXPECT_EQ(LevelInfo::LevelStatus, status::Won);
    EXPECT_EQ(LevelInfo::scenenum, 2);
    EXPECT_EQ(Dist::FinDist, 0);
    EXPECT_TRUE(race.heard("race/finishsound"));
    // The 20 for the stage are looked for in the saved money after a short wait, not at the moment
    // of the finish.
    race->wait(2);
    EXPECT_EQ(prefs::readInt("money"), 120);
}

TEST(Car, TheRepairThatMakesTheTruckWholeWins) {
    RaceSession race({{"car", 5}, {"ZizeRepair", 2}}, {.set = 4, .level = 12});
    // On this level the truck starts almost broken, and full health is the goal. Each kit adds 30,
    // so four bring it from 10 to 130 of 150 and the stage is still open. The fifth reaches the
    // limit.
    EXPECT_EQ(Car::currentHP, 10);
    for (int kit = 0; kit < 4; ++kit)
        collect(race, scenes::pickups::repair());
    race->frames(1);
    EXPECT_EQ(LevelInfo::LevelStatus, status::Playing);
    // The goal's bar is 60 wide at full health, so 130 of 150 gives 52. The frame above lets it
    // catch up with the last kit.
    EXPECT_FLOAT_EQ(requireNamed("goal").localScale().x, 60 * 130 / 150.f);

    collect(race, scenes::pickups::repair());
    EXPECT_EQ(LevelInfo::LevelStatus, status::Won);
    EXPECT_EQ(LevelInfo::scenenum, 3);
}

TEST(Car, TheChallengePaysTheDistanceOnceAndKeepsTheBest) {
    struct Case {
        SavedValues save;
        bool boosters;
        const char* expKey;
        int money, exp, record;
    };
    // Both runs end at a distance of 7. The first pays it plainly and leaves the better record of
    // 50 alone. The second, with its part and boosters, pays three times 7 in money and twice 7 in
    // experience, and sets a first record of 7.
    const Case cases[] = {
        {{{"car", 1}, {"money", 0}, {"Survival1Record", 50}}, false, "ivexp", 7, 7, 50},
        {{{"car", 13}, {"money", 0}, {"ColSafe", 2}, {"bonus1", 1}, {"bonus2", 1}}, true, "colexp", 21, 14, 7},
    };
    for (const Case& expected : cases) {
        RaceSession race(expected.save, {.set = 7, .level = 1, .waiting = true});
        // Boosters are chosen while the race is still waiting, so the taps must come before
        // start().
        if (expected.boosters)
            for (const Rect booster : level_zones::boosters)
                race->tap(booster);
        race.start();
        ASSERT_TRUE(race->waitUntil([] { return Dist::FinDist == 7; }));
        race->wait(0.3);
        Car::currentHP = 0;
        // The second after the end gives a repeated payment time to show up in the sums below.
        race->wait(1);

        EXPECT_EQ(LevelInfo::LevelStatus, status::Lost);
        EXPECT_EQ(time::scale(), 0);
        EXPECT_EQ(prefs::readInt("money"), expected.money);
        EXPECT_EQ(prefs::readInt(expected.expKey), expected.exp);
        EXPECT_EQ(prefs::readInt("Survival1Record"), expected.record);
    }
}

TEST(Car, AutoRepairSpendsABoosterAPointBelowItsThreshold) {
    // The threshold is a share of full health: 50 percent of 120 is 60. From 58, two points and
    // two boosters reach it.
    RaceSession race({{"bonus5", 3}, {"bon5mode", 50}});
    Car::currentHP = 58;
    race->wait(3.1);
    EXPECT_EQ(Car::currentHP, 59);
    EXPECT_EQ(race.count("reginfo"), 1);
    race->wait(7);
    // At the threshold the repair stops, although seconds and a booster are left.
    EXPECT_EQ(Car::currentHP, 60);
    EXPECT_EQ(prefs::readInt("bonus5"), 1);

    Car::currentHP = 20;
    race->wait(7);
    // The last booster buys one point. After that the health stays low and the repair notice goes
    // away.
    EXPECT_EQ(Car::currentHP, 21);
    EXPECT_EQ(prefs::readInt("bonus5"), 0);
    EXPECT_EQ(race.count("reginfo"), 0);
}

TEST(Car, AutoRepairSpendsNothingOnTheStartScreen) {
    // Everything else invites a repair here: a damaged truck, a threshold of 100 percent and nine
    // boosters.
    RaceSession race({{"car", 5}, {"bonus5", 9}, {"bon5mode", 100}}, {.set = 4, .level = 12, .waiting = true});
    race->wait(13);
    EXPECT_EQ(prefs::readInt("bonus5"), 9);
}

TEST(Car, AutoRepairCanFinishTheTruck) {
    RaceSession race({{"car", 5}, {"ZizePaint", 3}, {"bonus5", 9}, {"bon5mode", 100}}, {.set = 4, .level = 12});
    // One point short of whole, so a single automatic repair has to win the stage.
    Car::currentHP = Car::HP - 1;
    race->wait(2.1);
    EXPECT_EQ(LevelInfo::LevelStatus, status::Won);
}
