/*
 * Checks the hero himself: walking by joystick or keys, wounds and healing, what he picks up and
 * losing the stage, and after that the HUD texts and the camera that follows him. Most tests build
 * a Yard with chosen weapons or saved values, write static state such as Player::curHP directly
 * and let time pass for the game to react. Pickups go through takes, which itself uses a tenth of
 * a second, so a test that times something must count that in.
 */
#include "engine/draw/overlay_image.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "scenes/shooter/enemies/enemy_templates.h"
#include "scenes/shooter/items.h"
#include "scenes/shooter/ordnance.h"
#include "scenes/shooter/places/exit.h"
#include "shooter/follow_camera.h"
#include "shooter/hero/player.h"
#include "shooter/hud/zones.h"
#include "shooter/layers.h"
#include "shooter/tags.h"
#include "yard.h"

#include <gmock/gmock.h>

using namespace engine;
using scenes::Item;
using Gun = PlayerShooting;

namespace {

/// Puts an item within the hero's reach; true if he takes it.
bool takes(Yard& yard, Item kind) {
    const Ref thing = spawn(scenes::item(kind), yard.hero().position() + Vec2{0.25f, 0});
    yard->wait(0.1);
    // A refused item is removed so that a later step cannot pick it up. The reference is read once
    // more after destroy(), so the answer false relies on destruction taking effect later than the
    // call.
    if (thing)
        thing->destroy();
    return !thing;
}

TEST(Hero, WalksWhereTheThumbIsFromTheJoysticksCentre) {
    struct Case {
        Vec2 thumb;
        Vec2 way;
    };
    // Thumb positions are shares of the screen, with y running down. The stick's centre is near
    // (0.15, 0.775). A thumb at y 0.31 still steers up, while y 0.3 and x 0.5 lie outside the
    // stick's area.
    for (const auto& [thumb, way] : {Case{{0.25f, 0.775f}, {1, 0}}, Case{{0.15f, 0.31f}, {0, 1}},
                                     Case{{0.5f, 0.775f}, {}}, Case{{0.15f, 0.3f}, {}}}) {
        Yard yard({.gun = 23});
        yard.hold(thumb, 1);
        EXPECT_LT(distance(yard.hero().get<Body>().velocity(), way * 1.4f), 0.4f) << thumb.x << " " << thumb.y;
    }
}

TEST(Hero, AFingerOnTheFireButtonDoesNotDragTheKeysOffCourse) {
    Yard yard;
    // The joystick is used and let go first, so that anything left over from that touch would show
    // up below as sideways drift.
    yard.hold({0.3f, 0.775f}, 0.1);
    yard->wait(1);
    const Vec2 start = yard.hero().position();
    yard->controls().setKey(Key::W, true);
    yard.hold(shooter_zones::fire.centre(), 1);
    EXPECT_NEAR(yard.hero().x(), start.x, 0.01);
    EXPECT_GT(yard.hero().y(), start.y + 1.5f);
    EXPECT_EQ(Player::Move_Angle, 0);
}

TEST(Hero, WincesAtAWoundButNotAtHealingPastFullHealth) {
    Yard yard;
    const Color& rim = requireNamed("Hurt rim").get<OverlayImage>().color;
    // Health is written directly, so the wince has to come from the drop itself, and half a point
    // is enough.
    Player::curHP = 99.5f;
    yard->wait(0.1);
    EXPECT_TRUE(yard.heard("shooter/hurt"));
    EXPECT_GT(rim.a, 0.3f);

    yard->wait(1);
    // Only half a point is missing, so most of the 10 is surplus; cutting it off at full health
    // must not count as a wound.
    Player::healHP = 10;
    yard->wait(1);
    EXPECT_FALSE(yard.heard("shooter/hurt"));
    EXPECT_EQ(rim.a, 0);
}

TEST(Hero, BandagesFillAPoolThatHealsOnlyAfterThePause) {
    Yard yard;
    EXPECT_FALSE(takes(yard, Item::Bandage));
    Player::curHP = 75;
    Player::delayTimer = 2;
    EXPECT_TRUE(takes(yard, Item::Bandage));
    EXPECT_TRUE(yard.shows("Bandage +10 HP"));
    EXPECT_TRUE(takes(yard, Item::MedicineCrate));
    // The bandage gave 10 and the crate only 15, because the pool stops at the 25 points he lacks.
    // The second crate then finds no room.
    EXPECT_EQ(Player::healHP, 25);
    EXPECT_FALSE(takes(yard, Item::MedicineCrate));
    EXPECT_EQ(Player::curHP, 75);

    yard->wait(3.7);
    // The three takes since the pause was set used 0.3 seconds, so 4 have passed, 2 of them
    // healing at 3 points a second: 75 + 6 = 81. All 25 points need about 8.3 seconds, which the
    // next wait covers.
    EXPECT_NEAR(Player::curHP, 81, 0.3);
    yard->wait(7);
    EXPECT_NEAR(Player::curHP, 100, 0.1);
    EXPECT_FALSE(yard.mentions("medicine box"));
}

TEST(Hero, AmmunitionIsAShareOfTheSlotsLoadUpToItsReserve) {
    struct Case {
        Item item;
        int slot;
        int amount;
        const char* message;
    };
    Yard yard({.pistol = 0, .gun = 8, .heavy = 25});
    for (const Case& c :
         {Case{Item::PistolAmmo, 1, 14, "Pistol ammunition +14"}, Case{Item::GunAmmo, 2, 29, "Main gun ammunition +29"},
          Case{Item::HeavyAmmo, 3, 40, "Heavy gun ammunition +40"}, Case{Item::AmmoCrate, 2, 72, "Ammunition +72"}}) {
        SCOPED_TRACE(c.message);
        // The counter is written through a const Slot and the next pickup sees the change, so a
        // Slot refers to the shared counters and is not a copy of them.
        const Gun::Slot slot = Gun::slot(c.slot);
        EXPECT_FALSE(takes(yard, c.item));
        slot.curAmmo = 0;
        EXPECT_TRUE(takes(yard, c.item));
        EXPECT_EQ(slot.curAmmo, c.amount);
        EXPECT_TRUE(yard.shows(c.message));
        slot.curAmmo = slot.Ammo - 1;
        EXPECT_TRUE(takes(yard, c.item));
        EXPECT_EQ(slot.curAmmo, slot.Ammo);
    }
}

TEST(Hero, TakesBonusesAlwaysAndGearOnlyWhenHeHasRoom) {
    Yard yard;
    EXPECT_FALSE(takes(yard, Item::SpareTurret));
    EXPECT_FALSE(takes(yard, Item::SpareMine));
    yard->press(Key::E);
    yard->press(Key::Q);
    EXPECT_TRUE(takes(yard, Item::SpareTurret));
    EXPECT_TRUE(takes(yard, Item::SpareMine));
    EXPECT_TRUE(Gun::turret);
    EXPECT_EQ(Gun::curmines, 3);

    takes(yard, Item::Energy);
    takes(yard, Item::Aiming);
    // Energy adds a quarter to the speed of 2.5. It has run out 20 seconds later, while the aiming
    // bonus is still on.
    EXPECT_EQ(Player::curspeed, 3.125f);
    EXPECT_EQ(yard.count(" aura"), 2);
    yard->wait(20);
    EXPECT_EQ(Player::curspeed, 2.5f);
    EXPECT_EQ(yard.count("Aiming aura"), 1);
}

TEST(Hero, LootAndCoinsAreSavedAtOnce) {
    struct Case {
        Item item;
        const char* key;
        int gain;
    };
    Yard yard({}, {{"money", 40}, {"battery", 2}, {"ScrapMetal", 3}});
    for (const Case& c :
         {Case{Item::Coins, "money", 5}, Case{Item::Banknote, "money", 20}, Case{Item::Battery, "battery", 1},
          Case{Item::Canister, "petrol", 15}, Case{Item::Scrap, "ScrapMetal", 1}}) {
        const int before = prefs::readInt(c.key);
        EXPECT_TRUE(takes(yard, c.item));
        EXPECT_EQ(prefs::readInt(c.key), before + c.gain) << c.key;
    }
    EXPECT_TRUE(takes(yard, Item::SupplyBox));
    EXPECT_TRUE(yard.shows("Box of supplies +1"));
    EXPECT_EQ(prefs::readInt("progressBoxes"), 1);
}

TEST(Hero, RifleBulletsWoundHimUntilTheStageIsLost) {
    Yard yard;
    const auto shootHim = [&](const char* name) {
        spawn({name,
               [](Object& bullet) {
                   bullet.setTag(tags::EnBul).setLayer(layers::enemyShots);
                   bullet.add<Collider>(Shape::circle(0.02f), Contact::Trigger);
               }},
              {0.1f, 0});
        yard->wait(0.1);
    };
    Player::curHP = 6;
    shootHim("EnBul 2");
    shootHim("EnBul 1");
    EXPECT_EQ(Player::curHP, 3);
    // The two bullets cost 3 together and one is still there, so only one of them was used up on
    // him. The next takes his last 3.
    EXPECT_EQ(yard.count("EnBul"), 1);
    shootHim("EnBul 1");
    EXPECT_EQ(LevelInfo::LevelStatus, status::Lost);
    EXPECT_EQ(time::scale(), 0);
}

TEST(Hud, TextsFitInBothLanguagesAndShapes) {
    for (const char* language : {"en", "ru"}) {
        for (const float length : {960.f, 1200.f}) {
            Yard yard({17, 7, 25}, {}, {.size = {540, length}, .language = language});
            takes(yard, Item::Energy);
            EXPECT_THAT(yard.textFaults(), testing::IsEmpty()) << language << length;
        }
    }
}

TEST(FollowCamera, StopsAtTheEdgeOfTheGroundUnlessToldNotTo) {
    Yard yard;
    const Camera& camera = *Camera::current();
    yard.hero().jumpTo({9.5f, 1});
    yard->wait(4);
    // The ground ends at x 10, so the centre of the view stops half a view short of it and does
    // not reach the hero at 9.5.
    EXPECT_LT(distance(camera.object().position(), {10 - camera.halfSize().x, 1}), 0.01f);
    Camera2DFollowTDS::UseCameraBounds(false);
    yard->wait(4);
    EXPECT_NEAR(camera.object().x(), 9.5f, 0.01);
}

TEST(FollowCamera, ASceneWithoutAHeroLeavesItIdleAndBreaksNothingElse) {
    Session game = Session::of([] {
        Object& camera = create("Camera", {1, 2});
        camera.add<Camera>(2.4f);
        camera.add<Camera2DFollowTDS>();
        for (const Template& thing :
             {scenes::shooterBlast(), scenes::foe(scenes::Foe::Rifleman), scenes::shooterExit()})
            spawn(thing, {});
    });
    game->wait(1);
    EXPECT_EQ(requireNamed("Camera").position(), (Vec2{1, 2}));
}

} // namespace
