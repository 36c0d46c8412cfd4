/*
 * Takes the daily panel through its chain of claims, with relaunches and clock changes in between,
 * and reads the stored status along the way. The status is a Russian word: вход for the entry
 * reward, задание for the task, реклама for the advert and выполнено when all is done; on a first
 * day it is empty and a claim gives nothing.
 */
#include "profile/ad_mob.h"
#include "profile/daily_tasks.h"
#include "support/session.h"

using namespace engine;

namespace {
constexpr Vec2 claim{0.5f, 0.84f};
}

TEST(DailyPanel, LeadsThroughADaysThreeRewardsAndStartsAgainOnTheNext) {
    Session game({{"battery", 0}, {"bonus1", 0}, {"bonus2", 0}});
    game->tap(claim);
    EXPECT_FALSE(game.shows("GET"));
    EXPECT_EQ(prefs::readText("DailyStatus"), "");

    game.relaunch("2026-03-11T09:00");
    EXPECT_TRUE(game.mentions("Your daily reward"));
    game->tap(claim);
    EXPECT_EQ(prefs::readInt("bonus1"), 1);
    EXPECT_EQ(prefs::readText("DailyStatus"), "задание");

    // Stops one short of 250, so that the kill after the relaunch proves that the other 249 were
    // saved.
    for (int kill = 0; kill < 249; ++kill)
        DailyTasks::countKill();
    game->frames(1);
    game.relaunch();
    game->tap(claim);
    EXPECT_TRUE(game.shows("destroy 250 enemies\n[249/250]"));
    EXPECT_FALSE(game.shows("GET"));
    EXPECT_EQ(prefs::readInt("bonus2"), 0);

    DailyTasks::countKill();
    game->frames(2);
    game->tap(claim);
    EXPECT_EQ(prefs::readInt("bonus2"), 3);
    EXPECT_EQ(prefs::readInt("progressDailyObjectives"), 1);
    EXPECT_EQ(prefs::readText("DailyStatus"), "реклама");

    // The advert must be loaded before the network goes, or the refusal could come from a missing
    // advert instead.
    ASSERT_TRUE(game->waitUntil([] { return AdMob::find()->isLoaded(); }));
    game->setNetwork(false);
    game->tap(claim);
    EXPECT_TRUE(game.mentions("[need internet]"));
    EXPECT_FALSE(game->runtime().advertShowing());

    game->setNetwork(true);
    game->tap(claim);
    game->wait(6);
    EXPECT_EQ(prefs::readInt("battery"), 10);
    EXPECT_EQ(prefs::readText("DailyStatus"), "выполнено");
    EXPECT_FALSE(game.shows("GET"));

    game.relaunch("2026-03-12T00:01");
    game->tap(claim);
    EXPECT_EQ(prefs::readInt("bonus1"), 2);
    EXPECT_TRUE(game.mentions("[0/250]"));
}

TEST(DailyPanel, EveryStepsTextsFit) {
    for (const int russian : {0, 1}) {
        for (const float height : {960.f, 1200.f}) {
            Session game({{"rus", russian}}, {.size = {540, height}});
            game->setNetwork(false);
            for (const char* status : {"", "вход", "задание", "реклама"}) {
                // Sets each state directly, without the claims that lead to it.
                DailyTasks::setStatus(status);
                game->frames(2);
                EXPECT_EQ(game.textFaults(), std::vector<std::string>{}) << status << " at " << height;
            }
        }
    }
}
