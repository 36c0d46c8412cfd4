/*
 * Fires, reloads and swaps the hero's weapons in a Yard and checks how he picks a target. The
 * static fields of Gun describe the weapon in hand, and the main gun and pistol also have magazine
 * counts of their own, which tests set before a frame or a change of slot brings them into use.
 * With touch controls a shot needs a target, so most tests place a dummy before they press fire;
 * the mouse fires without one.
 */
#include "profile/main_menu.h"
#include "scenes/shooter/enemies/enemy_templates.h"
#include "shooter/hero/player.h"
#include "shooter/hero/player_aim.h"
#include "shooter/hud/zones.h"
#include "yard.h"

#include <algorithm>

using namespace engine;
namespace zones = shooter_zones;
using Gun = PlayerShooting;

namespace {

const Vec2 fire = zones::fire.centre();

TEST(Weapons, AutomaticFireLastsWhileHeldAndNeedsATarget) {
    Yard yard({.gun = 1});
    yard.hold(fire, 0.5);
    EXPECT_EQ(Gun::curMagazine, 30);

    const Enemy& dummy = yard.dummy({1, 0});
    yard.hold(fire, 1);
    EXPECT_NEAR(Gun::curMagazine, 30 - 8, 1);
    EXPECT_LT(dummy.curHP, dummy.HP);
    EXPECT_TRUE(yard.heard("shooter/shoot1"));
    // Cases lie longer than this second of firing, so there is still one for each round gone.
    EXPECT_EQ(yard.count("Case"), 30 - Gun::curMagazine);
    EXPECT_TRUE(yard.shows(std::to_string(Gun::curMagazine)));
}

TEST(Weapons, OnePressFiresOneBurstHoweverLongItLasts) {
    Yard yard({.gun = 8});
    yard.dummy({2, 0});
    yard->tap(fire);
    yard->wait(1);
    EXPECT_EQ(Gun::curMagazine, 20);
    yard.hold(fire, 2);
    // A burst is five rounds. The short tap still fired all of them, and two seconds of holding
    // fired no more than that.
    EXPECT_EQ(Gun::curMagazine, 15);
}

TEST(Weapons, AVolleyFansOutEvenlyOverTheCone) {
    Yard yard({.gun = 6});
    yard.dummy({2.5f, 0});
    yard->wait(1.5);
    yard->tap(fire);

    std::vector<float> angles;
    // The turn is signed and measured from positive x, where the dummy stands, so a pellet
    // slightly below reads as -6 and not 354. Sorting makes the order of the objects irrelevant.
    for (const Object* pellet : yard.objects("Pellet"))
        angles.push_back(turnBetween(0, pellet->angle()));
    std::ranges::sort(angles);
    ASSERT_EQ(angles.size(), 7u);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(angles[i], -6 + 2 * i, 0.05);
}

TEST(Weapons, TheConeOpensWithShotsAndWalkingAndClosesAgain) {
    Yard yard;
    yard.dummy({0, 2});
    const Gun& gun = *yard.all<Gun>().front();
    yard->press(Key::Digit1);
    yard->wait(0.5);
    EXPECT_FLOAT_EQ(gun.Range, 2.5f);
    yard->controls().setKey(Key::Space, true);
    yard->frames(1);
    // One shot opens the cone by 14. A second later that has gone, and walking alone holds it 1.5
    // above its resting 2.5.
    EXPECT_FLOAT_EQ(gun.Range, 16.5f);
    yard->controls().setKey(Key::A, true);
    yard->wait(1);
    EXPECT_NEAR(gun.Range, 4, 0.05);
}

TEST(Weapons, AMagazineIsReloadedAllAtOnceAndFasterWithEnergy) {
    for (const auto& [energy, seconds] : {std::pair{0.f, 2.0}, {20.f, 1.33}}) {
        Yard yard({.gun = 1});
        yard.dummy({2, 0});
        // This is the main gun's own count; the frame that follows brings it into curMagazine
        // before the reload starts.
        Gun::curGunMagazine = 4;
        Player::bonusEnergy = energy;
        yard->frames(1);
        yard->tap(zones::reload);
        // Fire is held for nearly the whole reload, which must neither break it off nor use the
        // four rounds left. The 26 missing rounds then come out of the reserve: 120 - 26 = 94.
        yard.hold(fire, seconds - 0.2);
        EXPECT_EQ(Gun::curMagazine, 4);
        yard->wait(0.2);
        EXPECT_EQ(Gun::curMagazine, 30);
        EXPECT_TRUE(yard.shows("94/120"));
    }
}

TEST(Weapons, CartridgesAreLoadedAFewAtATimeUntilAShotInterrupts) {
    Yard yard({.pistol = 16});
    yard.dummy({2, 0});
    Gun::curPistolMagazine = 1;
    yard->press(Key::Digit1);
    yard->press(Key::R);
    yard->wait(1);
    EXPECT_EQ(Gun::curMagazine, 4);
    EXPECT_TRUE(yard.heard("shooter/OneReload"));
    yard->wait(0.9);
    EXPECT_EQ(Gun::curMagazine, 7);
    yard->tap(fire);
    yard->wait(2);
    // Cartridges go in by threes, from 1 to 4 to 7. The shot takes one and ends the loading, while
    // the reserve has lost only the six loaded, from 90 to 84.
    EXPECT_EQ(Gun::curMagazine, 6);
    EXPECT_EQ(Gun::curAmmo, 84);
}

TEST(Weapons, TheMinigunRunsOnWithoutTheSoundOfReloading) {
    Yard yard({.heavy = 25});
    yard.dummy({2, 0});
    yard->tap(zones::slots[2]);
    yard.hold(fire, 1);
    EXPECT_LE(Gun::curAmmo, 199 - 11);
    EXPECT_FALSE(yard.heard("shooter/reload"));
}

TEST(Weapons, ChangingSlotsCancelsTheReloadAndSwapsTheModelButNotTheReach) {
    Yard yard({.gun = 3});
    Gun::curGunMagazine = 2;
    yard->frames(1);
    yard->tap(zones::reload);
    EXPECT_GT(Gun::curReload, 0);
    yard->tap(zones::slots[2]);
    EXPECT_EQ(Gun::CURGUN, 2) << "the heavy slot is empty";
    EXPECT_EQ(yard.count("held/snipe"), 1);

    yard->tap(zones::slots[0]);
    EXPECT_EQ(Gun::Damage, 12);
    EXPECT_EQ(yard.count("held/"), 1);
    EXPECT_EQ(yard.count("held/pistol"), 1);
    EXPECT_EQ(yard.all<PlayerAIM>().front()->maxdist, 4.5f);

    yard->tap(zones::slots[1]);
    yard->wait(3);
    // Three seconds back on the main gun add nothing: the reload broken off by the change does not
    // resume by itself.
    EXPECT_EQ(Gun::curMagazine, 2);
}

TEST(Weapons, EveryWeaponFiresAndKills) {
    ASSERT_EQ(weapons::all().size(), 27u);
    Yard yard;
    for (const weapons::Weapon& weapon : weapons::all()) {
        if (weapon.id == weapons::none)
            continue;
        // The slot refers to shared state that outlives the scene, so the reloaded hero starts
        // with this weapon. Slots number from 1, the pads below from 0.
        Gun::slot(weapon.slot).weapon = weapon.id;
        scene::reload();
        yard->frames(3);
        yard->press(Key::Back);
        yard->tap(zones::slots[weapon.slot - 1]);
        // The pistol's pad has also set the turret down, which must not do the job.
        if (Object* turret = findNamed("Turret"))
            turret->destroy();
        yard->wait(2);

        const Ref zombie = spawn(scenes::foe(scenes::Foe::Zombie), {2, 0.5f});
        // Separate presses are needed because some weapons fire once per press, however long it is
        // held.
        for (int press = 0; press < 12 && zombie; ++press)
            yard.hold(fire, 0.25);
        EXPECT_FALSE(zombie) << "weapon " << weapon.id;
        EXPECT_GT(Player::curHP, 90) << "weapon " << weapon.id;
    }
}

TEST(Aim, PrefersTheNearestRiflemanAndIgnoresWhatItCannotHit) {
    Yard yard({.gun = 2});
    const PlayerAIM& aim = *yard.all<PlayerAIM>().front();
    const auto aimsAt = [&](const Enemy& enemy) {
        yard->frames(3);
        return aim.nearest.get() == &enemy.object();
    };

    yard.wall({-0.5f, 0}, {0.1f, 1});
    yard.dummy({-0.9f, 0}, 10, "Strelok behind the wall");
    yard.dummy({0, -2.85f}, 10, "Strelok out of reach");
    yard->frames(3);
    EXPECT_FALSE(PlayerAIM::HasTarget);

    EXPECT_TRUE(aimsAt(yard.dummy({1, 0})));
    // The name marks a rifleman here: at 2.5 he is preferred to the plain dummy at 1. The next
    // one, about 1.98 away, wins as the nearer of two riflemen.
    EXPECT_TRUE(aimsAt(yard.dummy({0, 2.5f}, 10, "Strelok")));
    EXPECT_TRUE(aimsAt(yard.dummy({1.4f, 1.4f}, 10, "Strelok")));
    // For the aim, angle 0 is up and angles grow anticlockwise, so halfway between up and right is
    // 315.
    EXPECT_NEAR(aim.object().angle(), 315, 0.1);
    EXPECT_LT(distance(requireNamed("Target marker").position(), {1.4f, 1.4f}), 0.01f);
}

TEST(Aim, AMouseAimsWithALaserAndFiresAtNothingButNotIntoAWall) {
    Yard yard({.gun = 1});
    MainMenu::ControlMode = controlMode::Mouse;
    const Vec2 toTheRight{0.55f, 0.5f};
    yard.hold(toTheRight, 0.05);
    EXPECT_EQ(Gun::curMagazine, 29);

    yard->wait(1.5);
    yard.dummy({2, 0});
    yard->frames(3);
    const Object& dot = requireNamed("Laser dot");
    // The beam ends on the dummy's near side, 0.13 before its centre.
    EXPECT_NEAR(dot.x(), 1.87f, 0.01);
    EXPECT_EQ(dot.get<Sprite>().color, (Color{0, 1, 0, 1}));

    yard.wall({0.25f, 0}, {0.1f, 1});
    yard->frames(3);
    yard.hold(toTheRight, 0.5);
    EXPECT_EQ(Gun::curMagazine, 29);
    EXPECT_EQ(requireNamed("Laser").localScale().x, 0);
}

} // namespace
