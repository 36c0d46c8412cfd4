/*
 * Plays the car list and shop by taps on fixed screen positions and checks the result in the
 * stored preferences, the texts shown and the colours of sprites. Each case starts its own session
 * from a chosen save, opens the car screen and taps a row, so the order of the cases does not
 * matter. A car that is still locked or unsold is recognised by its black pieces.
 */
#include "garage/cars/car_black.h"
#include "garage/control/gestures.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "support/journeys.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::IsEmpty;

namespace {

constexpr Vec2 buy{0.57f, 0.74f};
constexpr Vec2 next{0.75f, 0.95f};
constexpr Vec2 toTuning{0.75f, 0.15f};

Vec2 row(int fromTop) {
    // Rows lie 0.06 apart: row 0 is at 0.23 and row 8 at 0.71, just above the buy button at 0.74.
    return {0.2f, 0.23f + 0.06f * static_cast<float>(fromTop)};
}

bool carIsBlack(const Session& game) {
    const std::vector<CarBlack*> pieces = game.all<CarBlack>();
    // all_of is true for an empty range, so without the first test a screen with no car pieces
    // would pass for a black car.
    return !pieces.empty() && std::ranges::all_of(pieces, [](const CarBlack* piece) {
        return piece->object().get<Sprite>().color == colors::black;
    });
}

} // namespace

TEST(CarList, APrizeCarOpensWithTheLastLevelOfItsSet) {
    struct Case {
        int row, car;
        const char* key;
        int finished;
    };
    // Row and car number part ways at row 5, which holds car 7. The progress is one past the last
    // finished level, so 9 means that eight levels are done.
    for (const Case& prize :
         {Case{1, 2, "Set1progress", 9}, Case{2, 3, "Set2progress", 13}, Case{3, 4, "Set3progress", 13},
          Case{4, 5, "Set4progress", 13}, Case{5, 7, "Set5progress", 13}}) {
        for (const bool locked : {true, false}) {
            SCOPED_TRACE(testing::Message() << "car " << prize.car << (locked ? ", locked" : ""));
            // The bool counts as 1: a locked car of the first set starts from 8, an open one from
            // 9.
            Session game(veteranSave({{prize.key, prize.finished - locked}}));
            openScreen(game, menuScreen::Cars);
            game->tap(row(prize.row));

            EXPECT_TRUE(game.heard("car"));
            EXPECT_EQ(prefs::readInt("car"), prize.car);
            EXPECT_EQ(prefs::readInt("LockedCar"), locked);
            EXPECT_EQ(carIsBlack(game), locked);
            EXPECT_EQ(game.shows("Will be unlocked when completing\nlevels"), locked);
            game->tap(toTuning);
            EXPECT_EQ(MainMenu::MenuScreen, locked ? menuScreen::Cars : menuScreen::Tuning);
        }
    }
}

TEST(CarList, TheLockFlashesRedAndFadesWhenALockedCarIsTried) {
    Session game({{"Set1progress", 2}});
    openScreen(game, menuScreen::Cars);
    EXPECT_EQ(game.count("Padlock"), 0);
    game->tap(row(1));
    ASSERT_EQ(game.count("Padlock"), 1);
    // A reference to the live colour follows the flash from frame to frame; it must not be read
    // once the tap on row 0 has removed the padlock.
    const Color& padlock = game.objects("Padlock").front()->get<Sprite>().color;

    game->tap(next);
    EXPECT_LT(padlock.g, 0.3f);
    game->wait(1);
    EXPECT_EQ(padlock, colors::white);
    game->tap(row(0));
    EXPECT_EQ(game.count("Padlock"), 0);
}

TEST(CarList, RowsIgnoreATapRightAfterASwipe) {
    Session game(veteranSave());
    openScreen(game, menuScreen::Cars);
    // Set by hand to stand for a swipe just made; otherwise row 1 would choose car 2.
    MainMenu::taplock = 0.4f;
    game->tap(row(1));
    EXPECT_EQ(CarSelect::carnumber, 1);
}

TEST(CarShop, SellsEachCarAtItsPriceAndNotOneShort) {
    struct Case {
        int row;
        const char* currency;
        int price;
        const char* key;
    };
    for (const Case& offer :
         {Case{6, "battery", 500, "colbuy"}, Case{7, "money", 7000, "rodbuy"}, Case{8, "money", 9000, "kmzbuy"}}) {
        for (const bool oneShort : {true, false}) {
            SCOPED_TRACE(testing::Message() << offer.key << (oneShort ? ", one short" : ""));
            // One short of 500 is 499, which must stay untouched; the exact price must go down to
            // 0.
            Session game(veteranSave({{offer.currency, offer.price - oneShort}}));
            openScreen(game, menuScreen::Cars);
            game->tap(row(offer.row));
            EXPECT_TRUE(game.shows(std::to_string(offer.price)));
            game->tap(buy);

            EXPECT_EQ(prefs::readInt(offer.currency), oneShort ? offer.price - 1 : 0);
            EXPECT_EQ(prefs::readInt(offer.key), !oneShort);
            EXPECT_EQ(game.shows("Buy"), oneShort);
            EXPECT_EQ(game.mentions("[On sale]"), oneShort);

            // The relaunch shows that the sale was saved and not just drawn.
            game.relaunch();
            openScreen(game, menuScreen::Cars);
            EXPECT_EQ(carIsBlack(game), oneShort);
        }
    }
}

TEST(CarShop, MoneyDoesNotMakeUpForAMissingStar) {
    struct Case {
        int row;
        const char* key;
        int stars;
        bool sold;
        SavedValues save;
    };
    const auto withoutKills = [](SavedValues save) {
        // insert leaves keys already in the save alone, so a case can still bring its own kill
        // count.
        save.insert({{"progressZombieKills", 0}, {"progressEnemyCars", 0}, {"Survival1Record", 0}});
        return save;
    };
    for (Case offer :
         {Case{7, "rodbuy", 29, false, withoutKills({{"Shooter1Record", 999}})},
          Case{7, "rodbuy", 30, true, withoutKills({})}, Case{8, "kmzbuy", 39, false, {{"progressZombieKills", 100}}},
          Case{8, "kmzbuy", 40, true, {{"progressZombieKills", 1000}}}}) {
        SCOPED_TRACE(offer.stars);
        // More than either price, so the stars alone decide.
        offer.save.emplace("money", 50'000);
        Session game(veteranSave(offer.save));
        openScreen(game, menuScreen::Cars);
        // Guards the set-up: the cases sit exactly at and one below the limits of 30 and 40 stars.
        ASSERT_EQ(LevelInfo::stars, offer.stars);
        game->tap(row(offer.row));
        EXPECT_EQ(game.shows("Buy"), offer.sold);
        EXPECT_EQ(game.count("LockedStars"), !offer.sold);
        game->tap(buy);
        EXPECT_EQ(prefs::readInt(offer.key), offer.sold);
    }
}

TEST(CarList, EveryTextFits) {
    for (const char* language : {"en", "ru"})
        for (const float height : {960.f, 1200.f})
            for (const bool veteran : {false, true}) {
                Session game(veteran ? veteranSave() : SavedValues{{"Set1progress", 2}},
                             {.size = {540, height}, .language = language});
                openScreen(game, menuScreen::Cars);
                for (int fromTop = 0; fromTop < 9; ++fromTop) {
                    game->tap(row(fromTop));
                    EXPECT_THAT(game.textFaults(), IsEmpty()) << language << " " << height << " row " << fromTop;
                }
            }
}
