/*
 * Follows one visit to the shooting range from the weapon shop and back: a weapon is tried, a
 * target shot, the hero dies, and the exit is reached. Fuel, money and kills are compared with
 * their values before the visit, because nothing done on the range may count.
 */
#include "garage/weapons/weapon_zones.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "shooter/hero/player.h"
#include "shooter/hud/zones.h"
#include "shooter/tags.h"
#include "shooter/weapons/player_shooting.h"
#include "support/journeys.h"

using namespace engine;

TEST(ShootingRange, LendsALockedWeaponPaysNothingAndLeadsBackToTheShop) {
    Session game({{"money", 50}, {"Set1progress", 2}});
    openScreen(game, menuScreen::Weapons);
    const int fuel = MainMenu::petrol;
    game->tap(weapon_zones::tab(2));
    game->tap(weapon_zones::slot(2));
    game->tap(weapon_zones::range);
    game->wait(0.2);
    ASSERT_EQ(scene::name(), sceneName::Range);
    EXPECT_EQ(LevelInfo::LevelStatus, status::Playing);

    game->tap(shooter_zones::slots[2]);
    EXPECT_EQ(PlayerShooting::Damage, 350);
    game->wait(2);
    game->tap(shooter_zones::fire);
    game->wait(0.5);
    EXPECT_TRUE(game.shows("enemies killed: 1"));
    game->wait(2);
    // The target shot above has been replaced by now, so the full three stand again.
    EXPECT_EQ(game.count("Range target"), 3);

    Player::curHP = 0;
    game->wait(0.2);
    EXPECT_TRUE(game.shows("enemies killed: 0")) << "a death starts the range again";

    // Fetched only after the restart, so that they belong to the range as it now stands.
    Object& hero = *findTagged(tags::Player);
    const Vec2 exit = findTagged(tags::Finish)->position();
    const Object& arrow = requireNamed("Exit arrow");
    // At 4.1 from the exit the arrow is hidden, and at 2 it has its full size.
    for (const auto& [away, scale] : {std::pair{4.1f, 0.f}, {2.f, 1.f}}) {
        hero.jumpTo(exit + Vec2{away, 0});
        game->frames(2);
        EXPECT_EQ(arrow.localScale().x, scale) << "the arrow shows only near an exit";
    }
    // The hero stands to the right of the exit, so the arrow, turned by 90 degrees, points left.
    EXPECT_NEAR(arrow.angle(), 90, 1);

    hero.jumpTo(exit);
    game->wait(1);
    EXPECT_EQ(scene::name(), sceneName::Garage);
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::Weapons);
    EXPECT_EQ(PlayerShooting::SUPERGUN, -1);
    EXPECT_EQ(prefs::readInt("money"), 50);
    // One target was killed above, yet the stored count of kills stays at zero.
    EXPECT_EQ(prefs::readInt("progressZombieKills"), 0);
    EXPECT_EQ(MainMenu::petrol, fuel);
}
