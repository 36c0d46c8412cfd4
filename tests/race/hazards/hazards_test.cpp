/*
 * Tests the things that hurt on the road: caltrops, mines, balloons and barrels, and the saws,
 * blade and sparks that belong to the car. QuietRace silences the main gun, so that a loss of HP
 * comes from the hazard under test. Hazards are mostly dropped onto a dummy enemy or set off by
 * hand, and the exact loss is compared. A reference to an object turns false when the object is
 * destroyed, which is how the tests see whether something was used up.
 */
#include "scenes/race/hazards.h"

#include "race/car/car_controls.h"
#include "race/guns/car_shoot.h"
#include "race/hazards/attachments.h"
#include "race/hazards/ballon.h"
#include "race/hazards/barrel.h"
#include "scenes/race/layers.h"
#include "support/dummy_enemy.h"

using namespace engine;
using namespace scenes;

namespace {

/// A race at full speed whose main gun is silent.
struct QuietRace : RaceSession {
    explicit QuietRace(const SavedValues& save = {}) : RaceSession(save) {
        CarShoot::currentBK = 0;
        (*this)->wait(1);
    }

    /// Drops something on top of an object, and gives them time to meet.
    Ref<Object> dropOn(const Object& target, const Template& recipe) {
        // Spawned at the target's own position, so the two overlap from the start and no flight or
        // aiming is involved.
        const Ref<Object> dropped = spawn(recipe, target.position(), -90);
        (*this)->frames(3);
        // The result is false if the meeting destroyed the dropped object and true if it is still
        // there.
        return dropped;
    }
};

TEST(Caltrop, SpinsOneCarAndIsLeftByBossesAndSpinningCars) {
    QuietRace race;
    const Template caltrop = hazards::caltrop(hazards::Range::Near);
    const EnemyDamage& enemy = putDummy(race, {3, 1}, 10);
    EXPECT_FALSE(race.dropOn(enemy.object(), caltrop));
    EXPECT_EQ(enemy.HP, 9);
    EXPECT_GT(enemy.shok, 5);
    EXPECT_GT(std::abs(enemy.En->spin()), 30);

    // The enemy still spins from the first caltrop, so the second one stays on the road and the HP
    // remains at 9.
    EXPECT_TRUE(race.dropOn(enemy.object(), caltrop));
    EXPECT_EQ(enemy.HP, 9);
    EXPECT_TRUE(race.dropOn(putDummy(race, {3, -1}, 1000, "Boss").object(), caltrop));
}

TEST(Mine, HurtsSmallEnemiesMoreAndBossesThreefold) {
    QuietRace race;
    const EnemyDamage& enemy = putDummy(race, {3, 1}, 100);
    const EnemyDamage& boss = putDummy(race, {3, -1}, 1000, "Boss");
    EXPECT_FALSE(race.dropOn(enemy.object(), hazards::mine(hazards::Range::Near)));
    EXPECT_FALSE(race.dropOn(boss.object(), hazards::mine(hazards::Range::Far)));
    // The near mine takes 7 from the small enemy. The far one takes 15.6 from the boss, three
    // times 5.2.
    EXPECT_FLOAT_EQ(enemy.HP, 93);
    EXPECT_FLOAT_EQ(boss.HP, 984.4f);
}

TEST(Balloon, BlastFallsOffWithDistanceAndRespectsPaintAndArmour) {
    // The car is 1.5 from the blast, an enemy and a boss 1.4, another enemy 6 and the last 7.1, beyond the reach of 7.
    const struct {
        SavedValues save;
        bool hostile;
        float enemy, boss, sixAway, player;
    } cases[] = {
        {{{"car", 2}}, false, 24, 72, 4.29f, 10},
        {{{"car", 2}, {"HotPaint", 7}}, false, 48, 144, 8.57f, 15},
        {{{"car", 2}, {"HotPaint", 2}}, false, 24, 72, 4.29f, 0},
        {{{"car", 2}, {"HotPaint", 2}}, true, 20, 20, 3.57f, 10.63f},
        {{{"car", 3}, {"ArmArmor", 2}}, true, 20, 20, 3.57f, 7.97f},
    };
    for (const auto& c : cases) {
        QuietRace race(c.save);
        const EnemyDamage& enemy = putDummy(race, {1.5f, 1.4f});
        const EnemyDamage& boss = putDummy(race, {1.5f, -1.4f}, 1000, "Boss");
        const EnemyDamage& sixAway = putDummy(race, {7.5f, 0});
        const EnemyDamage& distant = putDummy(race, {8.6f, 0});
        Ballon& balloon = race.put(c.hostile ? hazards::enemyBalloon() : hazards::balloon(), {1.5f, 0}).get<Ballon>();
        // Set off twice on purpose: the expected losses are those of a single blast, so the second
        // call must do nothing.
        balloon.EXPLOSION();
        balloon.EXPLOSION();
        EXPECT_NEAR(1000 - enemy.HP, c.enemy, 0.02f);
        EXPECT_NEAR(1000 - boss.HP, c.boss, 0.02f);
        EXPECT_NEAR(1000 - sixAway.HP, c.sixAway, 0.02f);
        EXPECT_NEAR(Car::HP - Car::currentHP, c.player, 0.02f);
        EXPECT_EQ(distant.HP, 1000);
    }
}

TEST(Balloon, GoesOffOnItsFuseClearOfItsThrowerOrOnHittingAnEnemy) {
    QuietRace race({{"car", 2}});
    race.hold(CarControls(1).ability2(), 0.1);
    const Ref<Object> thrown = requireNamed("Ballon");
    // The balloon is still there about 2.4 seconds after the throw began and gone at about 2.6,
    // which puts the fuse near 2.5.
    race->wait(2.3);
    ASSERT_TRUE(thrown);
    EXPECT_LT(thrown->x(), race.camera().x() + 3.5f) << "still in sight";
    race->wait(0.2);
    EXPECT_FALSE(thrown);
    race->wait(0.5);
    EXPECT_EQ(race.count("Ballon"), 0);
    EXPECT_EQ(Car::currentHP, Car::HP);

    // This one meets an enemy within three frames, long before its fuse could run out.
    EXPECT_FALSE(race.dropOn(putDummy(race, {4, 0}).object(), hazards::balloon()));
}

TEST(Barrel, TakesHitsByTheNameOfTheShot) {
    const struct {
        const char* shot;
        float damage;
        bool fliesOn;
    } cases[] = {
        {"Bullet", 1, false},  {"Bullet Gold", 4, false},    {"Bullet Heavy", 4, false},
        {"Rocket", 5, false},  {"AntiBarrel", 5, false},     {"Shell", 4, true},
        {"Fire", 0.7f, false}, {"Dragon Fire", 3.7f, false}, {"EnemyBull", 0, true},
    };
    // With Kmz3 at 2, shots whose name starts with "Bullet" do 1 more: "Bullet Gold" goes from 4
    // to 5, while "Rocket" stays at 5.
    for (const float bonus : {0.f, 1.f}) {
        QuietRace race({{"car", 14}, {"Kmz3", bonus > 0 ? 2 : 1}});
        for (const auto& c : cases) {
            SCOPED_TRACE(c.shot);
            // The shot is a bare trigger with a layer and a name and carries no damage value, so
            // the name alone must decide the result.
            const Template shot{c.shot, [](Object& object) {
                                    object.setLayer(raceLayer::playerShots);
                                    object.add<Collider>(Shape::circle(0.05f), Contact::Trigger);
                                }};
            const Ref<Barrel> barrel = race.put(hazards::standingBarrel(), {4, 1.2f}).get<Barrel>();
            // More than any shot in the table takes, so the barrel survives and the loss can be
            // read from it.
            barrel->Hp = 10;
            const Ref<Object> fired = race.dropOn(barrel->object(), shot);
            EXPECT_EQ(static_cast<bool>(fired), c.fliesOn);
            EXPECT_FLOAT_EQ(10 - barrel->Hp, c.damage + (shot.name.starts_with("Bullet") ? bonus : 0));
            // A shot that flies on is removed, or it could strike the barrel again and spoil the
            // next check.
            if (fired)
                fired->destroy();

            // Below the smallest damage in the table, 0.7, so any shot that hurts at all destroys
            // the barrel; "EnemyBull" does 0 and leaves it standing.
            barrel->Hp = 0.5f;
            race.dropOn(barrel->object(), shot);
            EXPECT_EQ(!barrel, c.damage > 0);
        }
    }
}

TEST(Attachments, SawsRideWithTheCarAndGrindWhatIsBesideIt) {
    QuietRace race({{"car", 7}, {"HornThorns", 2}});
    // The car is moved sideways first, so saws that stayed where they were created would fail the
    // distance check.
    race.hold(CarControls(1).left(), 0.2);
    race->wait(0.5);
    const std::vector<Object*> saws = findAllTagged("Saw");
    ASSERT_EQ(saws.size(), 4u);
    for (const Object* saw : saws)
        EXPECT_LT(distance(saw->position(), race.car().position()), 0.5f);

    const EnemyDamage& enemy = putDummy(race, {0, -0.52f});
    race->wait(0.2);
    EXPECT_LT(enemy.HP, 999);
    EXPECT_GT(race.count("Sparks"), 0);
    EXPECT_EQ(Car::currentHP, Car::HP);
}

TEST(Attachments, ABladeIsThereOnlyWhenFittedAndTakesTheBlow) {
    for (const int state : {1, 2}) {
        QuietRace race({{"car", 5}, {"ZizeBlade", state}});
        EXPECT_EQ(race.all<blade>().size(), state == 2 ? 1u : 0u);
        const Ref<Object> barrel = race.put(hazards::standingBarrel(), {2, 0});
        ASSERT_TRUE(race->waitUntil([&] { return !barrel; }, 1));
        // The fitted blade halves the blow of the barrel, from about 15 to about 7.5.
        EXPECT_NEAR(Car::HP - Car::currentHP, state == 2 ? 7.5f : 15, 1.01f);
    }
}

TEST(Attachments, SparksFlyFromTheSideThatScrapesTheEdge) {
    QuietRace race;
    race->controls().fingerDown(1, CarControls(1).right().centre());
    EXPECT_TRUE(race->waitUntil([] { return Sparks::Carside == "R"; }, 3));
    // The finger is lifted before steering left, so that the two directions are not held together.
    race->controls().fingerUp(1);
    race.hold(CarControls(1).left(), 0.4);
    EXPECT_EQ(Sparks::Carside, "");
}

} // namespace
