#include "garage/weapons/gun_shop.h"
#include "garage/weapons/weapon_zones.h"
#include "profile/levels/level_info.h"
#include "shooter/hero/player.h"
#include "shooter/hud/zones.h"
#include "shooter/tags.h"
#include "shooter/weapons/player_shooting.h"
#include "support/journeys.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

SavedValues pastTheFirstLevel(SavedValues save) {
    save["Set1progress"] = 2;
    return save;
}

/// The garage on its weapons screen.
class Shop : public Session {
public:
    explicit Shop(const SavedValues& save = {}, int stars = 0, playtest::Options options = {})
        : Session(pastTheFirstLevel(save), std::move(options)) {
        openScreen(*this, menuScreen::Weapons);
        LevelInfo::stars = stars;
    }

    void select(int page, int slot) {
        (*this)->tap(weapon_zones::tab(page - 1));
        (*this)->tap(weapon_zones::slot(slot - 1));
    }
};

TEST(WeaponShop, AFreshProfileCarriesTheFreeWeapons) {
    Shop shop;
    EXPECT_EQ(PlayerShooting::PISTOL, 0);
    EXPECT_EQ(PlayerShooting::GUN, 23);
    EXPECT_EQ(PlayerShooting::SUPERGUN, -1);
    EXPECT_EQ(PlayerShooting::DEVICE, -1);
    for (const char* key : {"LastpistolSlot", "LastgunSlot", "LastsupergunSlot", "LastdeviceSlot"})
        EXPECT_EQ(prefs::readInt(key), 1) << key;
    EXPECT_TRUE(shop.shows("Equipped"));
}

TEST(WeaponShop, SellsAtThePriceWithTheStarsAndNotOneShortOfEither) {
    struct Case {
        int page, slot, id;
        const char* currency;
        int price, stars;
        const char* loadoutKey;
    };
    for (const Case& c : {Case{1, 6, 19, "money", 6000, 30, "Lastpistol"}, Case{2, 9, 13, "battery", 160, 6, "Lastgun"},
                          Case{3, 4, 25, "battery", 320, 50, "Lastsupergun"}}) {
        for (const auto& [fundsShort, starsShort] : {std::pair{0, 0}, {1, 0}, {0, 1}}) {
            SCOPED_TRACE(testing::Message() << "weapon " << c.id << " short " << fundsShort << starsShort);
            Shop shop({{c.currency, c.price - fundsShort}}, c.stars - starsShort);
            shop.select(c.page, c.slot);
            EXPECT_EQ(shop.shows("Not enough stars"), starsShort == 1);
            shop->tap(weapon_zones::buy);
            shop->frames(1);

            const bool sold = !fundsShort && !starsShort;
            EXPECT_EQ(prefs::readInt(c.currency), sold ? 0 : c.price - fundsShort);
            EXPECT_EQ(prefs::readInt("gun" + std::to_string(c.id)), sold);
            EXPECT_EQ(prefs::readInt(c.loadoutKey) == c.id, sold);
            EXPECT_EQ(shop.shows("Buy"), fundsShort == 1);
        }
    }
}

TEST(WeaponShop, ABoughtWeaponIsCarriedIntoTheNextLevel) {
    Shop shop({{"money", 700}}, 1);
    shop.select(2, 2);
    // An empty cell changes nothing: the purchase is still of the weapon on show.
    shop.select(2, 20);
    shop->tap(weapon_zones::buy);
    shop.select(2, 3);
    shop->swipe(playtest::Swipe::Up);
    EXPECT_EQ(GunShop::Slot, 2);

    playLevel(shop, 1, 1);
    EXPECT_TRUE(shop.shows("200/200"));
    EXPECT_EQ(shop.count("held/uzi"), 1);
}

TEST(WeaponShop, EachPageOpensAtItsEquippedWeaponAndABrokenSlotAtTheFreeOne) {
    Shop shop(
        {{"gun17", 1}, {"Lastpistol", 17}, {"LastpistolSlot", 4}, {"LastsupergunSlot", -70}, {"LastgunSlot", 99}});
    EXPECT_EQ(PlayerShooting::GUN, 23);
    shop.select(2, 12);
    shop->tap(weapon_zones::tab(0));
    EXPECT_EQ(GunShop::curnum, 17);
    shop->tap(weapon_zones::tab(2));
    EXPECT_EQ(GunShop::curnum, -1);
}

TEST(WeaponShop, TextsFitForEveryWeaponAndFollowTheLanguage) {
    for (const float length : {960.f, 1200.f}) {
        Shop shop({}, 20, {.size = {540, length}});
        for (const int rus : {1, 0}) {
            MainMenu::rus = rus;
            shop->frames(2);
            EXPECT_TRUE(shop.shows(rus ? "отправиться на полигон" : "go to the shooting range"));
            for (int page = 1; page <= GunShop::pageCount; ++page) {
                for (int slot = 1; slot <= std::ssize(weapon_shop::offers(page)); ++slot) {
                    shop.select(page, slot);
                    EXPECT_THAT(shop.textFaults(), testing::IsEmpty()) << page << "/" << slot;
                }
            }
        }
    }
}

TEST(ShootingRange, LendsALockedWeaponPaysNothingAndLeadsBackToTheShop) {
    Shop shop({{"money", 50}});
    const int fuel = MainMenu::petrol;
    shop.select(3, 3);
    shop->tap(weapon_zones::range);
    shop->wait(0.2);
    ASSERT_EQ(scene::name(), sceneName::Range);
    EXPECT_EQ(LevelInfo::LevelStatus, status::Playing);

    shop->tap(shooter_zones::slots[2]);
    EXPECT_EQ(PlayerShooting::Damage, 350);
    shop->wait(2);
    shop->tap(shooter_zones::fire);
    shop->wait(0.5);
    EXPECT_TRUE(shop.shows("enemies killed: 1"));
    shop->wait(2);
    EXPECT_EQ(shop.count("Range target"), 3);

    Player::curHP = 0;
    shop->wait(0.2);
    EXPECT_TRUE(shop.shows("enemies killed: 0")) << "a death starts the range again";

    Object& hero = *findTagged(tags::Player);
    const Vec2 exit = findTagged(tags::Finish)->position();
    const Object& arrow = requireNamed("Exit arrow");
    for (const auto& [away, scale] : {std::pair{4.1f, 0.f}, {2.f, 1.f}}) {
        hero.jumpTo(exit + Vec2{away, 0});
        shop->frames(2);
        EXPECT_EQ(arrow.localScale().x, scale) << "the arrow shows only near an exit";
    }
    EXPECT_NEAR(arrow.angle(), 90, 1);

    hero.jumpTo(exit);
    shop->wait(1);
    EXPECT_EQ(scene::name(), sceneName::Garage);
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::Weapons);
    EXPECT_EQ(PlayerShooting::SUPERGUN, -1);
    EXPECT_EQ(prefs::readInt("money"), 50);
    EXPECT_EQ(prefs::readInt("progressZombieKills"), 0);
    EXPECT_EQ(MainMenu::petrol, fuel);
}

} // namespace
