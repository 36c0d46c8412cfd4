/*
 * Tests the weapon shop from a fresh profile to a weapon carried into a level. Shop opens the
 * garage on the weapons screen with a given save and star total, and select shows one weapon by
 * page and slot. Tests then press buy or move between pages, and compare the saved keys, the
 * shop's current selection and PlayerShooting's loadout with what is on screen.
 */
#include "garage/settings/settings.h"
#include "garage/weapons/gun_shop.h"
#include "garage/weapons/weapon_zones.h"
#include "profile/levels/level_info.h"
#include "shooter/weapons/player_shooting.h"
#include "support/journeys.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Taking the save by value leaves the caller's own untouched. A progress value already in it is
// overwritten.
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
        // The stars do not come from the save: they are written directly once the screen is open,
        // and so before any weapon is selected.
        LevelInfo::stars = stars;
    }

    // Pages and slots count from 1 here, as they do in GunShop, while the zones count from 0.
    void select(int page, int slot) {
        (*this)->tap(weapon_zones::tab(page - 1));
        (*this)->tap(weapon_zones::slot(slot - 1));
    }
};

TEST(WeaponShop, AFreshProfileCarriesTheFreeWeapons) {
    Shop shop;
    EXPECT_EQ(PlayerShooting::PISTOL, 0);
    EXPECT_EQ(PlayerShooting::GUN, 23);
    // -1 stands for a kind of weapon of which none is carried. Its saved slot still starts at 1.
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
        // Enough of both, then one short of the funds, then one short of the stars. Only the first
        // may sell.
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
            // Buying also equips, so the weapon's id must appear in the loadout key without a
            // further tap.
            EXPECT_EQ(prefs::readInt(c.loadoutKey) == c.id, sold);
            // With too few stars the button is not offered at all; with too little money it stays
            // after the refused purchase.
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
    // Looking at another weapon does not equip it, so leaving the screen must bring the slot back
    // to the bought one, 2.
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
    // Slot 12 is only looked at. The page change must then land on the equipped pistol, 17, and on
    // -1 for the page with nothing equipped.
    shop.select(2, 12);
    shop->tap(weapon_zones::tab(0));
    EXPECT_EQ(GunShop::curnum, 17);
    shop->tap(weapon_zones::tab(2));
    EXPECT_EQ(GunShop::curnum, -1);
}

TEST(WeaponShop, TextsFitForEveryWeaponAndFollowTheLanguage) {
    for (const float length : {960.f, 1200.f}) {
        Shop shop({}, 20, {.size = {540, length}});
        // Both languages are set through the settings screen in one session, so the second pass
        // checks that texts already built in Russian change again.
        for (const int rus : {1, 0}) {
            shop.select(2, 3);
            openScreen(shop, menuScreen::Settings);
            shop->tap(rus ? settings_zones::russian : settings_zones::english);
            openScreen(shop, menuScreen::Weapons);
            // The shotgun is still chosen, and both its cell and its name above read in the new language.
            EXPECT_EQ(std::ranges::count(shop->runtime().textsInView(), rus ? "Дробовик" : "Shotgun", &Text::text), 2);
            EXPECT_TRUE(shop.shows(rus ? "отправиться на полигон" : "go to the shooting range"));
            for (int page = 1; page <= GunShop::pageCount; ++page) {
                // The bound is the number of weapons on offer, as a tap on an empty cell would
                // only check the previous weapon again.
                for (int slot = 1; slot <= std::ssize(weapon_shop::offers(page)); ++slot) {
                    shop.select(page, slot);
                    EXPECT_THAT(shop.textFaults(), testing::IsEmpty()) << page << "/" << slot;
                }
            }
        }
    }
}

} // namespace
