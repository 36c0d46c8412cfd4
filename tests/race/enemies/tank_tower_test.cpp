/*
 * Follows a boss's turret through its states: a start delay, aiming with a laser, firing and
 * reloading, then aiming again. BossFight sets up the race, the boss and a car that survives the
 * fight, and its until both measures how long a state takes to arrive and collects the shots seen
 * on the way. The tests compare these times, shots and losses of HP; the last one does without
 * BossFight and puts a roaming tank on an ordinary road.
 */
#include "enemy_race.h"
#include "profile/levels/level_info.h"
#include "race/car/car.h"
#include "race/enemies/enemy_block.h"
#include "race/enemies/spawn_tables.h"
#include "race/enemies/tank_tower.h"
#include "scenes/enemies/bosses.h"

#include <algorithm>

using namespace engine;

namespace {

/// A boss of the boss set, in front of a car that it cannot destroy.
class BossFight : public EnemyRace {
public:
    // The base class comes first, because starting the level is what settles LevelInfo::Boss,
    // which picks the vehicle to send.
    explicit BossFight(int level)
        : EnemyRace({}, {.set = 9, .level = level}), boss(send(*bossKind(LevelInfo::Boss), {5.5f, 0})),
          tower(*all<TankTower>().at(0)) {
        Car::currentHP = Car::HP = 10000;
    }

    /// Game seconds until the turret is in that state.
    double until(const char* state) {
        const double from = time::game();
        // Shots are collected at every check, so those that vanish before the wait ends still
        // count. If the turret is already in the wanted state, this returns at once.
        EXPECT_TRUE((*this)->waitUntil([&] { return watchShots(), tower.Status == state; }));
        return time::game() - from;
    }

    // Must stay above the tower: members are initialised in the order of declaration, and the
    // turret is looked up after the boss has been sent.
    EnemyDamage& boss;
    const TankTower& tower;
    /// The shots of that name that were seen while waiting.
    const char* shotName = "EnemyBull";
    // Entries are never removed, so the size is the number of different shots seen, including
    // those already destroyed.
    std::vector<Ref<Object>> shots;

private:
    void watchShots() {
        for (Object* shot : objects(shotName))
            if (std::ranges::find(shots, Ref<Object>(shot)) == shots.end())
                shots.emplace_back(shot);
    }
};

} // namespace

TEST(TankTower, WaitsAimsFiresAndReloadsFasterAsTheBossIsHurt) {
    constexpr double slack = 0.05;
    BossFight fight(1);
    EXPECT_EQ(fight.count("Laser"), 0);
    EXPECT_NEAR(fight.until(towerStatus::Aiming), 3, slack);
    EXPECT_EQ(fight.count("Laser"), 1);
    EXPECT_NEAR(fight.until(towerStatus::Firing), 1, slack);
    EXPECT_EQ(fight.count("Laser"), 0);
    fight.until(towerStatus::Reloading);
    EXPECT_NEAR(fight.until(towerStatus::Aiming), 4, slack);

    // At half HP the reload drops from 4 to 2.4 seconds and the aiming from 1 to 0.8. The boss is
    // hurt while it aims, so the next whole reload is already the shorter one.
    fight.boss.HP = fight.boss.HPMAX / 2;
    fight.until(towerStatus::Reloading);
    EXPECT_NEAR(fight.until(towerStatus::Aiming), 2.4, slack);
    EXPECT_NEAR(fight.until(towerStatus::Firing), 0.8, slack);
}

TEST(TankTower, EachBossHasItsOwnMagazine) {
    // The collector fires its three shots from three barrels.
    for (const auto& [level, shots] : {std::pair{1, 8u}, {2, 9u}, {4, 7u}, {6, 2u}}) {
        BossFight fight(level);
        // The name has to be chosen before the first wait, since watchShots ignores shots with
        // another name.
        if (fight.boss.object().nameHas("Tank"))
            fight.shotName = "EnemyShell";
        fight.until(towerStatus::Aiming);
        fight.until(towerStatus::Reloading);
        EXPECT_EQ(fight.shots.size(), shots) << LevelInfo::Boss;
    }
}

TEST(TankTower, AShellFollowsTheLaserSoOnlyACarThatStaysIsHit) {
    for (const bool dodges : {false, true}) {
        BossFight fight(5);
        fight.car().jumpTo({fight.car().x(), -1});
        // The first shot of a fight goes straight down the road, before the turret has begun to track.
        fight.until(towerStatus::Reloading);
        fight.until(towerStatus::Aiming);
        const float before = Car::currentHP;
        if (dodges)
            fight.car().jumpTo({fight.car().x(), 1});
        fight.until(towerStatus::Reloading);
        // Gives the shell time to arrive before the damage is read.
        fight->wait(1.5);
        EXPECT_EQ(before - Car::currentHP >= 40, !dodges);
    }
}

TEST(TankTower, TheSecondGunPunishesACarThatComesClose) {
    BossFight fight(5);
    fight->wait(0.5);
    EXPECT_EQ(fight.count("dontdestroy"), 0);
    fight.car().jumpTo(fight.tower.object().position() - Vec2{2, 0});
    fight->wait(1);
    // Only 1.5 seconds have passed and the main gun waits for 3, so the damage below comes from
    // the second gun.
    EXPECT_EQ(fight.tower.Status, towerStatus::StartDelay);
    EXPECT_GT(fight.count("dontdestroy"), 0);
    EXPECT_LT(Car::currentHP, Car::HP);
}

TEST(TankTower, EveryBossHoversUnharmedAtTheTopOfTheScreen) {
    for (int level = 1; level <= 8; ++level) {
        BossFight fight(level);
        SCOPED_TRACE(LevelInfo::Boss);
        // A boss may have no plate. Then both readings are 0 and the comparison below holds
        // trivially.
        const Object* block = fight.boss.object().findChild("Block");
        const Ref<enemyBlock> plate = block ? block->find<enemyBlock>() : nullptr;
        const float plateHP = plate ? plate->hp : 0;
        fight->wait(15);
        EXPECT_NEAR(fight.lead(fight.boss.object()), 2.45f, 0.35f);
        EXPECT_NEAR(fight.boss.object().y(), 0, 0.6f);
        EXPECT_EQ(fight.boss.HP, fight.boss.HPMAX);
        EXPECT_EQ(plate ? plate->hp : 0, plateHP) << "it fires over its own plate";
    }
}

TEST(TankTower, ARoamingTankShellsThePlayerAndNotItself) {
    EnemyRace race;
    const Template model = scenes::roamingTank(EnemyKind::БоссТанк1);
    EnemyDamage& tank = race.put(model, {5.5f, 0}, -model.angle).get<EnemyDamage>();
    tank.En->setVelocity({Car::roadSpeed(), 0});
    ASSERT_TRUE(race->waitUntil([&] { return race.heard("race/cannon"); }, 6));
    // Taken once the cannon has been heard, so earlier damage is not counted as the shell's.
    const float before = Car::currentHP;
    race->wait(1);
    EXPECT_EQ(tank.HP, tank.HPMAX);
    EXPECT_GE(before - Car::currentHP, 40);
}
