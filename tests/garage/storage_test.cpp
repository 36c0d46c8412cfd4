/*
 * Drives the storage panel of the garage through taps, and checks each result both in the saved
 * values and in the text on screen. A test starts a Session from a prepared save, opens the panel
 * with the toggle, selects a slot and then presses the exchange button, in that order. Prices,
 * caps, the running clock, adverts, closing and text fit are each covered by a test of their own.
 */
#include "profile/ad_mob.h"
#include "profile/main_menu.h"
#include "support/journeys.h"

using namespace engine;

namespace {

// Points are fractions of the screen, with y growing downwards. The same toggle opens the panel
// and closes it.
constexpr Vec2 toggle{0.25f, 0.15f};
constexpr Vec2 exchange{0.72f, 0.72f};
constexpr Vec2 batterySlot{0.39f, 0.25f};
constexpr Vec2 fuelSlot{0.61f, 0.25f};

} // namespace

TEST(Storage, EachExchangeIsMadeAtItsPriceAndRefusedOneShort) {
    // The save holds 30 of the goods, and countShown is what the panel reads after the exchange.
    // Fuel is shown in thirds: 30 + 75 = 105 units read as "35/100", while the other goods show
    // the plain sum.
    struct Case {
        Vec2 slot;
        const char* currency;
        int price;
        const char* goods;
        int gain;
        const char* countShown;
    };
    for (const Case& deal :
         {Case{fuelSlot, "battery", 1, "petrol", 75, "35/100"}, Case{{0.16f, 0.45f}, "battery", 10, "bonus1", 5, "35"},
          Case{{0.39f, 0.45f}, "battery", 10, "bonus2", 5, "35"},
          Case{{0.61f, 0.45f}, "money", 500, "bonus5", 100, "130"},
          Case{{0.84f, 0.45f}, "money", 100, "bonus6", 10, "40"}}) {
        for (const bool oneShort : {false, true}) {
            SCOPED_TRACE(std::string(deal.goods) + (oneShort ? ", one short" : ""));
            // The bool counts as 0 or 1, so a price of 500 is tried with 500 and with 499 in hand.
            Session game(withFuel(30, {{deal.currency, deal.price - oneShort}, {deal.goods, 30}}));
            game->tap(toggle);
            game->tap(deal.slot);
            EXPECT_TRUE(game.shows("-" + std::to_string(deal.price)));
            game->tap(exchange);

            EXPECT_EQ(prefs::readInt(deal.currency), oneShort ? deal.price - 1 : 0);
            EXPECT_EQ(prefs::readInt(deal.goods), oneShort ? 30 : 30 + deal.gain);
            EXPECT_EQ(game.shows(deal.countShown), !oneShort);
        }
    }
}

// 290 + 75 would be 365, so the tank stops at 300 and one battery goes. The second exchange meets
// a full tank and must leave the other four.
TEST(Storage, FuelStopsAtTheBrimAndAFullTankCostsNothing) {
    Session game(withFuel(290, {{"battery", 5}}));
    game->tap(toggle);
    game->tap(fuelSlot);
    game->tap(exchange);
    EXPECT_TRUE(game.shows("100/100"));
    game->tap(exchange);
    EXPECT_EQ(prefs::readInt("petrol"), 300);
    EXPECT_EQ(prefs::readInt("battery"), 4);
}

TEST(Storage, TheFuelCountKeepsUpWithTheClockWhileItStaysOpen) {
    // 150 units at noon; a shown unit comes back every three minutes.
    Session game(withFuel(150));
    game->tap(toggle);
    game->tap(fuelSlot);
    ASSERT_TRUE(game.shows("50/100"));
    game->setClock("2026-03-10T12:03");
    game->frames(2);
    // Three minutes add three units, and 153 / 3 = 51. The gauge and the open panel are checked
    // separately, since either could lag behind.
    EXPECT_EQ(MainMenu::petrol / MainMenu::petrolCoef, 51) << "the gauge at the top";
    EXPECT_TRUE(game.shows("51/100"));
    EXPECT_FALSE(game.shows("50/100"));
}

TEST(Storage, OpensOnTheFuelOnlyWhenAStartIsNotCovered) {
    for (const int units : {0, 300}) {
        Session game(withFuel(units));
        game->tap(toggle);
        EXPECT_EQ(game.shows("Gasoline"), units == 0);
        EXPECT_EQ(game.mentions("Refilled every 3 minutes"), units == 0);
    }
}

TEST(Storage, AnAdvertPaysSixBatteriesAndIsNotOfferedUntilTheNextHasLoaded) {
    Session game({{"battery", 11}});
    ASSERT_TRUE(game->waitUntil([] { return AdMob::find()->isLoaded(); }));
    game->tap(toggle);
    game->tap(batterySlot);
    game->tap(exchange);
    ASSERT_TRUE(game->runtime().advertShowing());
    // With the network off before the advert ends, no following one can load, which the refusal
    // further down depends on.
    game->setNetwork(false);
    game->wait(6);
    EXPECT_EQ(prefs::readInt("battery"), 17);
    EXPECT_TRUE(game.shows("17"));

    // Earlier taps made sounds too, so they are cleared to let the silence of this one tap be
    // tested.
    game.forgetSounds();
    game->tap(exchange);
    EXPECT_FALSE(game.heard("klik"));
    EXPECT_TRUE(game.shows("[no video loaded]"));
}

TEST(Storage, ClosesByItsButtonASwipeOrTheBackKeyAndLeavesNoTextBehind) {
    Session game;
    // All three ways run in one session, so each must really close the panel, or the next toggle
    // would close it instead of opening it.
    const std::function<void()> ways[] = {[&] { game->tap(toggle); }, [&] { game->swipe(playtest::Swipe::Up); },
                                          [&] { game->press(Key::Back); }};
    for (const auto& close : ways) {
        game->tap(toggle);
        game->tap(batterySlot);
        // The main screen's "Options" lies here.
        game->tap(0.25f, 0.95f);
        ASSERT_TRUE(game.shows("Batteries"));
        close();
        EXPECT_FALSE(game.shows("Batteries"));
        EXPECT_TRUE(game.shows("Play"));
    }
}

TEST(Storage, EveryItemsTextsFit) {
    for (const int russian : {0, 1}) {
        for (const float height : {960.f, 1200.f}) {
            Session game({{"rus", russian}, {"money", 9999999}}, {.size = {540, height}});
            game->tap(toggle);
            for (const float y : {0.35f, 0.25f, 0.45f, 0.55f}) {
                for (const float x : {0.16f, 0.39f, 0.61f, 0.84f}) {
                    game->tap(x, y);
                    // Comparing with an empty list, rather than testing for emptiness, makes a
                    // failure print the texts at fault.
                    EXPECT_EQ(game.textFaults(), std::vector<std::string>{}) << x << ", " << y << " at " << height;
                }
            }
        }
    }
}
