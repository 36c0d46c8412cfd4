/*
 * Follows a level from its start screen through pause, win, defeat and advert to the next scene,
 * and checks what is saved on the way. The tests act as a player does, by taps on the shared zones
 * and by keys, but force the outcome through the `win` and `lose` helpers. Progress is read from
 * two places: the global level status and scene name, and the stored preferences. Waits matter
 * throughout, because screens, reloads and payments need frames to take effect.
 */
#include "profile/levels/level_info.h"
#include "profile/levels/results.h"
#include "profile/saving.h"
#include "race/car/car.h"
#include "race/level/level_zones.h"
#include "support/journeys.h"
#include "support/race_session.h"

#include <gmock/gmock.h>

using namespace engine;
using LevelInfo::LevelStatus;
using testing::IsEmpty;

namespace {

constexpr const level_zones::Zones& zones = level_zones::race;

void win(Session& game) {
    // A failed ASSERT leaves only this helper and the calling test goes on, so later failures may
    // be mere consequences of this one.
    ASSERT_TRUE(LevelInfo::winStage());
    game->wait(1);
}

void lose(Session& game) {
    Car::currentHP = 0;
    // Zero hit points do not lose the level by themselves; the frames let the game notice them.
    game->frames(3);
    ASSERT_EQ(LevelStatus, status::Lost);
}

bool reaches(Session& game, const char* sceneName, const char* levelStatus) {
    // The name alone would not do: on a restart from the race to the race it matches before
    // anything has loaded. The status tells the fresh scene from the finished one.
    return game->waitUntil([&] { return scene::name() == sceneName && LevelStatus == levelStatus; }, 4);
}

void watchAdvert(Session& game) {
    // The tap is made whether or not an offer is shown, so a second call can prove that nothing
    // more is paid.
    game->tap(zones.offer);
    game->wait(6);
}

TEST(StartScreen, SpendsEachBoosterOnceAndHoldsTheRaceAtHalfSpeed) {
    RaceSession race({{"bonus1", 2}, {"bonus2", 0}}, {.waiting = true});
    EXPECT_EQ(time::scale(), 0.5f);
    EXPECT_TRUE(race.shows("Tap to activate:"));
    // The first booster is tapped twice with two in stock and must still end at 1. The second has
    // none in stock, so its tap must neither switch it on nor take the stock below 0.
    for (const int index : {0, 0, 1})
        race->tap(level_zones::boosters[index]);
    EXPECT_EQ(prefs::readInt("bonus1"), 1);
    EXPECT_EQ(prefs::readInt("bonus2"), 0);
    EXPECT_TRUE(MainMenu::bon1);
    EXPECT_FALSE(MainMenu::bon2);

    race->press(Key::Back);
    EXPECT_EQ(LevelStatus, status::Playing);
    EXPECT_EQ(time::scale(), 1);
    EXPECT_FALSE(race.shows("Tap to activate:"));
}

TEST(StartScreen, TheBoostersAnswerOnlyWhereTheStripShowsThem) {
    // The race stage of "First car", where the strip is blank, and the next level's.
    for (const auto& [level, offered] : {std::pair{1, false}, {2, true}}) {
        SCOPED_TRACE(level);
        RaceSession race({{"bonus1", 5}, {"bonus2", 5}}, {.level = level, .waiting = true});
        // Ties the level number to the name that the rule depends on, so a reordered level list
        // stops the test here and not at a puzzling count below.
        ASSERT_EQ(LevelInfo::LevelName == "First car", !offered);
        EXPECT_EQ(race.shows("Tap to activate:"), offered);
        for (const Rect zone : level_zones::boosters)
            race->tap(zone);
        EXPECT_EQ(prefs::readInt("bonus1"), offered ? 4 : 5);
        EXPECT_EQ(prefs::readInt("bonus2"), offered ? 4 : 5);
        EXPECT_EQ(MainMenu::bon1, offered);
        EXPECT_EQ(MainMenu::bon2, offered);
        // The taps on the strip must not start the race, whether it is blank or not.
        EXPECT_EQ(LevelStatus, status::Start);
    }
}

TEST(Pause, StopsTimeResumesAndLeavesForTheGarage) {
    RaceSession race;
    race->tap(zones.pause);
    const float pausedAt = race.camera().x();
    race->wait(0.5);
    EXPECT_EQ(race.camera().x(), pausedAt);
    EXPECT_TRUE(race.shows("PAUSED"));

    race->press(Key::Back);
    EXPECT_EQ(time::scale(), 1);
    race->tap(zones.pauseExit);
    EXPECT_EQ(scene::name(), sceneName::Race) << "the exit works only in a pause";

    // Pauses again, since the Back key above had ended the first pause; now the same tap on the
    // exit must work.
    race->press(Key::Back);
    race->tap(zones.pauseExit);
    EXPECT_EQ(scene::name(), sceneName::Garage);
    // The pause stopped time, and leaving must set it going again or the garage would stand still.
    EXPECT_EQ(time::scale(), 1);
}

TEST(Pause, GivesWayToAWinInTheSameFrame) {
    RaceSession race;
    race->tap(zones.pause);
    win(race);
    EXPECT_TRUE(race.shows("VICTORY!"));
    EXPECT_FALSE(race.shows("PAUSED"));
}

TEST(StartScreen, TheBackKeyInARestartsFirstFrameStartsAWholeCar) {
    RaceSession race;
    lose(race);
    const Ref<Object> wreck = race.car();
    race->tap(zones.onward);
    // The reference to the old car turns empty when that car is destroyed, which marks the change
    // of scene. The key goes down directly after that, without a wait, to hit the new scene's
    // earliest frame.
    ASSERT_TRUE(race->waitUntil([&] { return !wreck; }, 4));
    race->controls().setKey(Key::Back, true);
    race->frames(3);
    EXPECT_EQ(LevelStatus, status::Playing);
    EXPECT_EQ(Car::currentHP, Car::HP);
}

TEST(Win, PaysOnceAndAddsTheFirstBonusOnlyAtTheFrontOfTheSet) {
    // With progress at 2 the win pays 40 and moves the set on to 3. With progress already at 5 it
    // pays 20 and leaves the 5 alone, so the first win's bonus is the other 20.
    const struct { int progress, paid, progressAfter; } cases[] = {{2, 40, 3}, {5, 20, 5}};
    for (const auto& c : cases) {
        RaceSession race({{"money", 100}, {"Set1progress", c.progress}});
        win(race);
        // A stage can be won only once. The refused second call must add nothing to the money
        // checked below.
        EXPECT_FALSE(LevelInfo::winStage());
        race->wait(1);
        EXPECT_TRUE(race.shows("Battle results"));
        EXPECT_TRUE(race.heard("win"));
        EXPECT_EQ(prefs::readInt("money"), 100 + c.paid);
        EXPECT_EQ(prefs::readInt("Set1progress"), c.progressAfter);

        race->tap(zones.menu);
        race->wait(0.2);
        EXPECT_EQ(scene::name(), sceneName::Garage);
        EXPECT_EQ(prefs::readInt("level"), 3);
    }
}

TEST(Win, NextStartsTheFollowingLevelAndChargesItsFuel) {
    RaceSession race({{"Set1progress", 2}});
    win(race);
    // Read after the win, so the difference holds only what going on to the next level costs.
    const int fuel = prefs::readInt("petrol");
    race->tap(zones.onward);
    ASSERT_TRUE(reaches(race, sceneName::Race, status::Start));
    EXPECT_EQ(LevelInfo::LevelName, "Winter I");
    EXPECT_EQ(prefs::readInt("petrol"), fuel - 36);
}

TEST(Win, ABossLevelShowsItsRewardAndOffersOnlyTheGarage) {
    RaceSession race({}, {.set = 9, .level = 1});
    win(race);
    EXPECT_TRUE(race.shows("Boss reward"));
    EXPECT_FALSE(race.shows("Next level"));
    race->tap(zones.menuAlone);
    EXPECT_EQ(scene::name(), sceneName::Garage);
    // The set's progress moves on to 2, but the chosen level stays at 1, unlike after an ordinary
    // win.
    EXPECT_EQ(prefs::readInt("level"), 1);
    EXPECT_EQ(prefs::readInt("Set9progress"), 2);
}

TEST(Win, ShowsScrapMetalOnlyWhenThisLevelGainedSome) {
    RaceSession race({{"Set1progress", 2}});
    // Added while the level is being played, before the win, so it counts as this level's gain.
    // The second race adds none, which shows that the tally starts afresh.
    profile::addResource(profile::Resource::ScrapMetal, 3);
    win(race);
    EXPECT_TRUE(race.shows("Scrap metal"));

    race->tap(zones.onward);
    ASSERT_TRUE(reaches(race, sceneName::Race, status::Start));
    race.start();
    win(race);
    EXPECT_FALSE(race.shows("Scrap metal"));
}

TEST(Win, TwoStagesPayAfterTheSecondAndTheAirdropBringsItsBox) {
    // In the window that opened at 12:00.
    Session game(veteranSave({{"money", 0}, {"progressBoxes", 0}}), {.clock = "2026-03-10T13:10"});
    playLevel(game, 10, 1);
    // The steps below rely on this level having a race stage and then a shooter stage.
    ASSERT_EQ(LevelInfo::LevelName, "Airdrop");
    win(game);
    ASSERT_TRUE(reaches(game, sceneName::Shooter, status::Start));
    EXPECT_EQ(time::scale(), 0);
    // The first stage is won but nothing is paid yet; the 50 arrives with the second win.
    EXPECT_EQ(prefs::readInt("money"), 0);

    game->tap(level_zones::shooter.start);
    win(game);
    EXPECT_EQ(prefs::readInt("money"), 50);
    EXPECT_EQ(prefs::readInt("progressBoxes"), 1);
    // 10 March is day 69 of 2026: 31 + 28 + 10. The hour stored is 12, when the window opened, and
    // not 13, when it was won.
    EXPECT_EQ(prefs::readInt("LastAirDay"), 69);
    EXPECT_EQ(prefs::readInt("LastAirHours"), 12);
    EXPECT_EQ(time::scale(), 0);
    EXPECT_THAT(game.textFaults(), IsEmpty());

    // The window won is closed in the garage until it ends, and the next one opens.
    game->tap(level_zones::shooter.menuAlone);
    ASSERT_TRUE(game->waitUntil([] { return scene::number() == 0; }, 4));
    // At 13:20 the window of 12:00 is still running and has been used up; at 14:00 a new one
    // begins.
    for (const auto& [clock, open] : {std::pair{"2026-03-10T13:20", false}, {"2026-03-10T14:00", true}}) {
        game->setClock(clock);
        game->frames(2);
        EXPECT_EQ(LevelInfo::AirEvent, open) << clock;
    }
}

TEST(Defeat, RestartChargesTheFuelOnceAndReloadsAfterTheWindDown) {
    RaceSession race;
    // Exactly what one start costs, so the first tap empties the tank and the defeat further down
    // finds it dry.
    MainMenu::petrol = 36;
    lose(race);
    race->tap(zones.onward);
    race->tap(zones.onward);
    EXPECT_EQ(prefs::readInt("petrol"), 0);
    // The reload does not follow the tap at once. After 1.7 seconds the status must still show the
    // restart pending, and only `reaches` sees the new scene.
    race->wait(1.7);
    EXPECT_EQ(LevelStatus, status::LostRestart);
    ASSERT_TRUE(reaches(race, sceneName::Race, status::Start));

    race.start();
    lose(race);
    EXPECT_TRUE(race.shows("Out of fuel"));
    race->tap(zones.onward);
    EXPECT_EQ(LevelStatus, status::Lost);

    // Moving the clock on is enough to refill the tank, and the frames let the waiting screen take
    // notice. The same tap that was refused a moment ago is then accepted.
    race->setClock("2026-03-10T12:36");
    race->frames(2);
    race->tap(zones.onward);
    EXPECT_EQ(LevelStatus, status::LostRestart) << "fuel comes back while the screen waits";
}

TEST(Defeat, ARestartRepeatsOnlyTheSecondStageAndKeepsTheFirstStagesGains) {
    Session game(veteranSave());
    playLevel(game, 1, 8);
    // Earned in the first stage, so it is what a careless restart of the second stage would lose.
    profile::addMoney(9);
    win(game);
    ASSERT_TRUE(reaches(game, sceneName::Race, status::Start));
    passStartScreen(game);
    lose(game);
    game->tap(zones.onward);
    ASSERT_TRUE(reaches(game, sceneName::Race, status::Start));
    EXPECT_TRUE(game.shows("Watch the markers!"));

    passStartScreen(game);
    win(game);
    // At least the 9 from the first stage and the 50 for the win; the bound leaves room for other
    // earnings.
    EXPECT_GE(Results::levelMoney, 9 + 50);
    game->tap(zones.menuAlone);
    EXPECT_EQ(scene::name(), sceneName::Garage);
    EXPECT_EQ(prefs::readInt("level"), 8) << "no level follows the one that wins a car";
}

TEST(Defeat, CannotBeWonOnTheWayOut) {
    RaceSession race({{"money", 100}, {"Set1progress", 2}});
    lose(race);
    race->tap(zones.menu);
    // The choice to leave has been made, but the garage has not loaded yet. A win that arrives in
    // between must be refused and change neither money nor progress.
    EXPECT_FALSE(LevelInfo::winStage());
    ASSERT_TRUE(race->waitUntil([] { return scene::name() == sceneName::Garage; }, 3));
    EXPECT_EQ(prefs::readInt("money"), 100);
    EXPECT_EQ(prefs::readInt("Set1progress"), 2);
}

TEST(Defeat, TheRangeBeginsAgainAtOnceAndForNothing) {
    Session game;
    const int fuel = prefs::readInt("petrol");
    LevelInfo::LevelName = levelName::Range;
    LevelInfo::sceneStage = stageKind::Shooter;
    scene::load(sceneName::Range);
    game->frames(3);
    ASSERT_EQ(LevelStatus, status::Playing);

    // The scene has the same name before and after, so only the loss of this object proves that it
    // was loaded anew.
    const Ref<Object> firstVisit = requireNamed("screen");
    LevelStatus = status::Lost;
    game->frames(3);
    EXPECT_FALSE(firstVisit);
    EXPECT_EQ(scene::name(), sceneName::Range);
    EXPECT_EQ(LevelStatus, status::Playing);
    EXPECT_EQ(prefs::readInt("petrol"), fuel);
}

TEST(Advert, AfterAWinPaysTheLevelsGainsAgainOnce) {
    RaceSession race({{"money", 100}, {"battery", 0}, {"ivexp", 10}, {"Set1progress", 5}});
    profile::addExperience(7);
    race->wait(2);
    EXPECT_FALSE(race.shows("Get extra reward"));
    win(race);
    EXPECT_TRUE(race.shows("Get extra reward"));
    watchAdvert(race);
    EXPECT_FALSE(race.shows("Get extra reward"));
    watchAdvert(race);
    // The win pays 20, without the first bonus as progress is at 5, and the advert pays 20 again:
    // 100 + 20 + 20. The experience goes 10 + 7 + 7 = 24. The second visit to the offer adds
    // nothing.
    EXPECT_EQ(prefs::readInt("money"), 140);
    EXPECT_EQ(prefs::readInt("ivexp"), 24);
    EXPECT_EQ(prefs::readInt("battery"), 4);
}

TEST(Advert, AfterADefeatGivesHalfAStartsFuel) {
    RaceSession race({{"battery", 0}});
    race->wait(2);
    MainMenu::petrol = 20;
    lose(race);
    watchAdvert(race);
    // Half of a start's 36 is 18, on top of the 20 left.
    EXPECT_EQ(prefs::readInt("petrol"), 38);
    EXPECT_EQ(prefs::readInt("battery"), 6);
    EXPECT_TRUE(race.shows("Try again"));
}

/// The world height of the plate that the start screen puts under the race's tip.
float tipPlateHeight(const Session& game) {
    const std::vector<Object*> plates = game.objects("plate");
    const auto tip = std::ranges::find_if(plates, [](const Object* plate) { return plate->parent()->nameHas("tip"); });
    // A missing plate gives 0 and not a crash, so the caller must rule out 0 before it compares
    // heights.
    if (tip == plates.end() || (*tip)->children().empty())
        return 0;
    return (*tip)->children().front()->get<Sprite>().drawnSize().y;
}

TEST(StartScreen, TheTipsPlateHoldsItsWordsAndNoMore) {
    for (const int russian : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "rus " << russian);
        // The race stages of Rozedor, whose tip is a few words, and of Vrell, whose tip takes several lines.
        std::vector<float> heights;
        for (const RaceChoice level : {RaceChoice{1, 8}, RaceChoice{3, 12}}) {
            RaceSession race({{"rus", russian}}, {.set = level.set, .level = level.level, .waiting = true});
            EXPECT_THAT(race.textFaults(), IsEmpty()) << "set " << level.set;
            heights.push_back(tipPlateHeight(race));
        }
        // Without this check a missing plate would pass the next one, as 0 is below any share of a
        // positive height.
        EXPECT_GT(heights[0], 0);
        // The plate has to shrink with its text: if the long tip's plate were 10 high, the short
        // one's would have to stay under 6. A plate of fixed size fails.
        EXPECT_LT(heights[0], 0.6f * heights[1]);
    }
}

TEST(LevelScreens, EveryTextFitsInBothLanguages) {
    for (const int russian : {0, 1}) {
        for (const RaceChoice choice : {RaceChoice{1, 1}, RaceChoice{7, 1}, RaceChoice{9, 1}}) {
            SCOPED_TRACE(testing::Message() << "rus " << russian << ", set " << choice.set);
            // The last two values are traffic and waiting: an empty road, held on the start screen
            // so that its texts can be measured first.
            RaceSession race({{"rus", russian}, {"bonus1", 1}}, {choice.set, choice.level, false, true});
            EXPECT_THAT(race.textFaults(), IsEmpty());
            race.start();
            race->wait(2);
            // One of the three levels is lost on purpose, so that the defeat screen's texts are
            // measured as well as the victory screen's.
            choice.set == 7 ? lose(race) : win(race);
            EXPECT_THAT(race.textFaults(), IsEmpty());
        }
    }
}

} // namespace
