/*
 * Tries out blasts, shots, mines, turrets and spent cases in a Yard, where the hero starts at the
 * origin and most targets are dummies with chosen health. A test places its objects, lets frames
 * or seconds pass and then compares health, ammunition or the number of objects with a given name.
 * Loops build a new Yard for each case, so that damage and spent rounds do not carry over.
 */
#include "scenes/shooter/enemies/enemy_templates.h"
#include "scenes/shooter/ordnance.h"
#include "shooter/hero/player.h"
#include "shooter/hud/zones.h"
#include "shooter/weapons/shooter_bullet.h"
#include "shooter/weapons/shooter_turret.h"
#include "yard.h"

using namespace engine;
namespace zones = shooter_zones;

namespace {

// No angle is given, so the shot flies along positive x. The caller may set it off at once or let
// it fly; an explosionRange of 0 makes it a plain bullet without a blast.
ShooterBullet& shoot(Vec2 from, float damage, float explosionRange) {
    auto& shot = spawn(scenes::heroBullet(), from).get<ShooterBullet>();
    shot.damage = damage;
    shot.explosionRange = explosionRange;
    shot.speed = 8;
    return shot;
}

TEST(Blast, WeakensWithDistanceAndHurtsTheHeroOnlyNearItsHeart) {
    for (const auto& [x, heroLoses] : {std::pair{0.3f, 20.f}, {0.5f, 0.f}}) {
        Yard yard;
        const Enemy& near = yard.dummy({x + 0.5f, 0}, 500);
        const Enemy& far = yard.dummy({x, 1.5f}, 500);
        yard->frames(1);
        shoot({x, 0}, 150, 1.5f).EXPLOSION();
        yard->frames(3);
        // Damage falls in a straight line to nothing at the edge: 0.5 from the centre costs 150 *
        // (1 - 0.5 / 1.5) = 100, and 1.5 costs 0. The hero follows another rule, losing 20 at 0.3
        // and nothing at 0.5.
        EXPECT_NEAR(near.curHP, 400, 0.01);
        EXPECT_NEAR(far.curHP, 500, 0.01);
        EXPECT_NEAR(Player::curHP, 100 - heroLoses, 0.01);
        EXPECT_TRUE(yard.heard("shooter/blast"));
        yard->wait(7);
        EXPECT_EQ(yard.count("Blast"), 0);
    }
}

TEST(Projectile, AWallStopsItAndSetsOffOnlyAnExplosiveOne) {
    for (const int blasts : {0, 1}) {
        Yard yard;
        yard.wall({2, 0}, {0.05f, 1});
        const Ref shot = shoot({1, 0}, 90, 0.8f * blasts);
        yard->wait(0.25);
        EXPECT_FALSE(shot);
        EXPECT_EQ(yard.count("Wall puff"), 1);
        EXPECT_EQ(yard.count("Blast"), blasts);
    }
}

TEST(Mines, HisOwnThreeWaitForAnEnemy) {
    Yard yard;
    for (int tap = 0; tap < 4; ++tap) {
        yard->tap(zones::mine);
        // Steps of 2 keep the mines far enough apart that the first can go off without the others,
        // and leave the hero well away from it.
        yard.hero().jumpTo(yard.hero().position() + Vec2{2, 0});
        yard->frames(2);
    }
    EXPECT_EQ(yard.count("Mine Safe"), 3);
    EXPECT_TRUE(yard.shows("×0"));

    const Ref victim = yard.dummy({0.1f, 0}, 50);
    yard->wait(0.2);
    EXPECT_FALSE(victim);
    EXPECT_EQ(yard.count("Mine Safe"), 2);
    EXPECT_EQ(Player::curHP, 100);
}

TEST(Mines, OneLeftInThePathOfACrowdKillsMostOfIt) {
    Yard yard;
    yard->tap(zones::mine);
    yard.hero().jumpTo({-1, 0});
    for (float x : {1.5f, 1.8f, 2.1f})
        for (float y : {-0.3f, 0.f, 0.3f})
            spawn(scenes::foe(scenes::Foe::Zombie), {x, y});
    ASSERT_TRUE(yard->waitUntil([&] { return yard.count("Blast") > 0; }, 5));
    yard->frames(3);
    // Nine set out, so at least five must have died in the one blast.
    EXPECT_LE(yard.count("Zombie"), 4);
    EXPECT_EQ(Player::curHP, 100);
}

TEST(Mines, ALiveOneGoesOffUnderTheHero) {
    Yard yard;
    spawn(scenes::liveMine(), {0.15f, 0});
    yard->wait(0.2);
    EXPECT_EQ(yard.count("Blast"), 1);
    EXPECT_LT(Player::curHP, 100);
}

TEST(Turret, ThePistolPadSetsItDownOnceAndItFiresItsLastRoundAtWhatItSees) {
    Yard yard;
    yard->tap(zones::slots[0]);
    // The tap has already set the turret down. The key asks for another, which the count below
    // rules out.
    yard->press(Key::E);
    EXPECT_EQ(PlayerShooting::CURGUN, 1);
    ASSERT_EQ(yard.all<ShooterTurret>().size(), 1u);
    ShooterTurret& turret = *yard.all<ShooterTurret>().front();
    turret.gun.ammo = 1;
    yard.hero().jumpTo({0, -3});

    yard.wall({-0.5f, 0}, {0.1f, 1});
    yard.dummy({-0.8f, 0});
    yard->wait(0.5);
    EXPECT_EQ(turret.gun.ammo, 1);

    const Enemy& seen = yard.dummy({1, 0}, 100);
    yard->wait(2);
    EXPECT_EQ(seen.curHP, 100 - turret.gun.Damage);
    EXPECT_EQ(yard.count("Zone"), 0);
    EXPECT_EQ(yard.count("Turret marker"), 1);
}

TEST(Turret, AStandingOneFiresBothBarrelsForOneRound) {
    Yard yard;
    const Enemy& enemy = yard.dummy({1, 2}, 100);
    spawn(scenes::standingTurret(), {0, 2});
    ShooterTurret& turret = *yard.all<ShooterTurret>().front();
    turret.gun.ammo = 2;
    yard->wait(2);
    // Two rounds make four hits, one from each barrel per round.
    EXPECT_EQ(enemy.curHP, 100 - 4 * turret.gun.Damage);
    EXPECT_TRUE(yard.heard("shooter/turret"));
}

TEST(Turret, ReachesTenUnits) {
    for (const auto& [away, fires] : {std::pair{9.f, true}, {10.5f, false}}) {
        SCOPED_TRACE(away);
        Yard yard;
        const Enemy& enemy = yard.dummy({away - 4, 2}, 100);
        // With the turret at x -4, a dummy at away - 4 is exactly that many units from it.
        spawn(scenes::portableTurret(), {-4, 2});
        ShooterTurret& turret = *yard.all<ShooterTurret>().front();
        const int ammo = turret.gun.ammo;
        yard->wait(0.5);
        EXPECT_EQ(turret.gun.ammo < ammo, fires);
        EXPECT_EQ(yard.count("Turret marker") == 1, fires);
        // Firing shows in the ammunition early, but the health is checked later because the bullet
        // has nine units to cross.
        yard->wait(1.5);
        EXPECT_EQ(enemy.curHP < 100, fires);
    }
}

TEST(Cases, PassThroughAnEnemyAtPointBlankComeToRestAndVanish) {
    for (const auto& [enemyX, passes] : {std::pair{2.f, false}, {0.35f, true}}) {
        Yard yard({.gun = 9});
        yard.dummy({enemyX, 0});
        yard->frames(3);
        yard->tap(zones::fire);
        ASSERT_EQ(yard.count("Case"), 1);
        const Ref spent = *yard.objects("Case").front();
        EXPECT_EQ(spent->get<Collider>().isTrigger(), passes);
        yard->wait(0.6);
        const Vec2 restingPlace = spent->position();
        yard->wait(1);
        // Exact equality is intended: a case at rest must not creep at all.
        EXPECT_EQ(spent->position(), restingPlace);
        yard->wait(4);
        EXPECT_FALSE(spent);
    }
}

} // namespace
