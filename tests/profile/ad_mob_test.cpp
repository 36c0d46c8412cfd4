/*
 * Checks what a watched advert pays, depending on where it was asked for: the daily panel, the
 * storage or a lost level. Each test waits for an advert to load, asks for it, lets it run out or
 * closes it early, and then reads the saved values. Asking before one has loaded would show
 * nothing, so the wait always comes first.
 */
#include "profile/ad_mob.h"
#include "profile/main_menu.h"
#include "support/journeys.h"

using namespace engine;
using prefs::readInt;

namespace {

constexpr Vec2 closeButton{0.93f, 0.04f};

/// On the daily task's last step, so that the main screen and the storage both offer an advert.
SavedValues advertStep() {
    // Day 69 of the year is 10 March: 31 + 28 + 10.
    return {{"battery", 0}, {"LastDay", 69}, {"DailyStatus", "реклама"}};
}

bool advertLoads(Session& game) {
    return game->waitUntil([] { return AdMob::find()->isLoaded(); });
}

void askInTheStorage(Session& game) {
    openStorage(game);
    // The battery slot, then the exchange button.
    game->tap(0.39f, 0.25f);
    game->tap(0.72f, 0.72f);
}

void askOnTheDailyPanel(Session& game) {
    game->tap(0.5f, 0.84f);
}

} // namespace

TEST(AdMob, OnlyTheDailyPanelsAdvertFinishesTheDay) {
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily);
        Session game(advertStep());
        ASSERT_TRUE(advertLoads(game));
        daily ? askOnTheDailyPanel(game) : askInTheStorage(game);
        game->wait(6);
        // The daily panel pays 10 batteries and the storage 6, so the amount tells which reward
        // was given.
        EXPECT_EQ(readInt("battery"), daily ? 10 : 6);
        EXPECT_EQ(prefs::readText("DailyStatus"), daily ? "выполнено" : "реклама");
        EXPECT_EQ(readInt("LevelAddcount"), 1);
        EXPECT_EQ(readInt("batteryIncome"), 0) << "it counts the level screens' adverts only";
    }
}

TEST(AdMob, CountsThePaidAdvertsOnFromTheSavedCount) {
    SavedValues save = advertStep();
    save["LevelAddcount"] = 5;
    Session game(save);
    ASSERT_TRUE(advertLoads(game));
    askOnTheDailyPanel(game);
    game->wait(6);
    EXPECT_EQ(readInt("LevelAddcount"), 6);
}

TEST(AdMob, AnAdvertClosedEarlyPaysNothingAndTheNextOneLoads) {
    Session game(advertStep());
    ASSERT_TRUE(advertLoads(game));
    askOnTheDailyPanel(game);
    ASSERT_TRUE(game->runtime().advertShowing());
    game->tap(closeButton);
    ASSERT_FALSE(game->runtime().advertShowing());
    ASSERT_TRUE(advertLoads(game));
    EXPECT_EQ(readInt("battery"), 0);
    EXPECT_EQ(prefs::readText("DailyStatus"), "реклама");
    // The count of paid adverts must not even be created by one that was closed early.
    EXPECT_FALSE(prefs::has("LevelAddcount"));

    // Asked for in the same session, so a daily reward still pending from the closed advert would
    // pay 10 here.
    askInTheStorage(game);
    game->wait(6);
    EXPECT_EQ(readInt("battery"), 6) << "the daily amount is not left standing";
}

TEST(AdMob, TheFirstAdapterOutlivesTheGarageAndPaysOnce) {
    Session game(advertStep());
    // Kept from before the reload, to prove that the surviving adapter is the first one and not a
    // replacement.
    const AdMob* first = AdMob::find();
    scene::reload();
    game->frames(5);
    EXPECT_EQ(game.all<AdMob>().size(), 1u);
    EXPECT_EQ(AdMob::find(), first);

    ASSERT_TRUE(advertLoads(game));
    askOnTheDailyPanel(game);
    game->wait(6);
    // A second adapter listening as well could pay the reward twice, giving 20.
    EXPECT_EQ(readInt("battery"), 10);
}

TEST(AdMob, ALostLevelsFuelIsRoundedDownAndStopsAtTheBrim) {
    // Half of 45 is 22.5, rounded down to 22. So 100 becomes 122, and 290 would become 312 but
    // stops at 300.
    for (const auto& [before, after] : {std::pair{100, 122}, {290, 300}}) {
        // Car 3 takes 45 units.
        Session game(withFuel(before, {{"car", 3}, {"level", 2}}));
        ASSERT_TRUE(advertLoads(game));
        AdMob::find()->show(rewardContext::LostLevel);
        game->wait(6);
        EXPECT_EQ(readInt("petrol"), after);
        EXPECT_EQ(readInt("batteryIncome"), 6);
    }
}
