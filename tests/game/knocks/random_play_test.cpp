// Random fingers, keys and clock jumps all over the game. The long form plays more than an hour of game time.

#include "garage/cars/car_list.h"
#include "garage/control/grid.h"
#include "garage/storage/storage_items.h"
#include "garage/weapons/weapon_zones.h"
#include "garage/zones.h"
#include "knocks.h"
#include "monkey.h"
#include "playtest/autoplay/autoplay.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/levels/level_sets.h"
#include "support/journeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

using namespace engine;

namespace {

/// Well above what the busiest scene holds.
constexpr std::size_t mostObjects = 6000;

// The lists have 5, 7 and 2 entries and are walked side by side, so size, rate and language pair
// up differently from round to round. Round 7 takes size 2, which is 16 by 16, rate 0, which is
// 30, and Russian. The long form's rounds 0 to 7 go through every size and every rate.
playtest::Options deviceFor(int round) {
    constexpr std::array<Vec2, 5> sizes{{{135, 240}, {540, 1200}, {16, 16}, {233, 501}, {320, 480}}};
    constexpr std::array rates{30, 60, 11, 144, 24, 50, 5};
    return {.seed = static_cast<std::uint64_t>(round),
            .size = sizes.at(round % sizes.size()),
            .fps = rates.at(round % rates.size()),
            .language = round % 2 == 0 ? "en" : "ru"};
}

/// Any car, in any paint and with any of its parts, and with barely enough left to spend in some rounds.
SavedValues anyGarage(Dice& dice) {
    SavedValues save{{"car", dice.pick(car_list::rows)}, {"LastDay", 1}};
    for (const CarFacts& car : carTable)
        save[std::string(car.Prefix) + "Paint"] = dice.roll(0, lastPaint);
    for (const PartFacts& part : partTable)
        save[part.key] = dice.chance(0.5) ? partState::Installed : partState::NotOwned;
    if (dice.chance(0.5))
        save.insert({{"money", dice.roll(0, 3000)}, {"battery", dice.roll(0, 40)}, {"bonus5", 2}, {"bonus6", 1}});
    // The values drawn here are laid over the rich ones, which is how the small sums of some
    // rounds survive.
    return richSave(save);
}

class Round {
public:
    Round(int number, const SavedValues& save, Dice& dice) : game(save, deviceFor(number)), dice_(dice) {}
    // Printed also when a round breaks off at a failed assertion, and then tells how far it came.
    ~Round() {
        fmt::print("{:.0f} s of game time, {} frames, {} pictures, at most {} objects; saw {}\n", time::game(),
                   game->runtime().frameCount(), pictures_, peakObjects_, fmt::join(seen, ", "));
    }

    /// Ends on the main screen.
    void knockAbout(double seconds) {
        Monkey monkey(*game, dice_);
        // A failed assertion in watch() leaves only watch(), so the loop has to ask for failures
        // itself.
        for (int left = game->framesIn(seconds); left > 0 && !testing::Test::HasFailure(); --left) {
            monkey.act();
            game->frames(1);
            watch();
            if (dice_.chance(game->frameSeconds() / 15))
                draw();
            // Comes about once in 15 seconds of a running stage. Its frames are not taken off the
            // count, so a call for 20 seconds can last up to 40 seconds longer each time this
            // happens.
            if (LevelInfo::playing() && dice_.chance(game->frameSeconds() / 15))
                letTheStageEnd(seconds * 2);
        }
        draw();
        ASSERT_TRUE(findsTheWayHome(game));
    }

    /// Undoes what would bar a trip: an empty tank or a shut event.
    void prepareTrip() {
        // Each trip gets a day of its own, first at 01:00 and then at 10:00, with two frames at
        // each for the game to notice the change. The second trip, for example, is on 2030-01-02.
        ++trips_;
        for (const char* hour : {"01", "10"}) {
            game->setClock(fmt::format("2030-01-{:02}T{}:00", trips_, hour));
            game->frames(2);
        }
        // After a jump of the clock far ahead, the tank fills only when that time comes round again.
        prefs::writeInt("petrol", MainMenu::MAXpetrol);
        game->wait(0.3);
    }

    Session game;
    std::set<std::string> seen;

private:
    /// Left to itself the monkey would seldom see the end of a stage. A good player takes over, or nobody does.
    void letTheStageEnd(double seconds) {
        // Fingers that the monkey still holds down would otherwise go on pressing beside the
        // autoplayer, or play on when nobody should.
        game->controls().liftAll();
        if (dice_.chance(0.5))
            return playtest::autoplay(*game, seconds, [this] { watch(); });
        game->waitUntil(
            [this] {
                // The checks ride along with the question, so they also go on while nobody plays.
                watch();
                return !LevelInfo::playing();
            },
            seconds);
    }

    void draw() {
        // The colour is dropped: the call is made for the sake of the picture behind it.
        game->runtime().colorAt({0.5f, 0.5f});
        ++pictures_;
    }

    void watch() {
        const Runtime& runtime = game->runtime();
        const bool inGarage = scene::number() == 0;
        // Puts in two names at once: the scene's, and that of the menu screen or the state of the
        // stage. FromEveryScene looks for the scene names at its end.
        seen.insert({scene::name(), inGarage ? MainMenu::MenuScreen : LevelInfo::LevelStatus});
        if (runtime.advertShowing())
            seen.insert("advert");

        for (const Storage::Item& item : Storage::items())
            ASSERT_GE(item.stock, 0) << item.icon;
        ASSERT_TRUE(std::ranges::any_of(
            grid::cells, [](const grid::Cell& cell) { return cell.poz == MainMenu::poz && cell.lev == MainMenu::lev; }))
            << "the garage has no screen at " << MainMenu::poz << ", " << MainMenu::lev;
        peakObjects_ = std::max(peakObjects_, runtime.objectCount());
        ASSERT_LT(runtime.objectCount(), mostObjects) << scene::name();
        // Looked at in one frame of 16, so an object that is lost and gone again in between is not
        // noticed.
        if (runtime.frameCount() % 16 == 0) {
            ASSERT_EQ(lostObject(game), "") << scene::name();
        }
    }

    Dice& dice_;
    int trips_ = 0;
    int pictures_ = 0;
    std::size_t peakObjects_ = 0;
};

class RandomPlay : public testing::TestWithParam<int> {
protected:
    // The test's parameter seeds the dice and also picks the device and the game's seed, so a
    // failing round can be played again by its number.
    Dice dice{GetParam()};
};

TEST_P(RandomPlay, FromAFreshSave) {
    Round(GetParam(), {}, dice).knockAbout(shortOrLong(20, 120));
}

TEST_P(RandomPlay, FromEveryScreenOfTheGarage) {
    Round round(GetParam(), anyGarage(dice), dice);
    for (const grid::Cell& cell : grid::cells) {
        ASSERT_NO_FATAL_FAILURE(openScreen(round.game, menuScreen::LevelSets));
        round.game->tap(garage_zones::setTile(0));
        ASSERT_NO_FATAL_FAILURE(openScreen(round.game, cell.screen));
        ASSERT_NO_FATAL_FAILURE(round.knockAbout(shortOrLong(2, 5)));
    }
}

TEST_P(RandomPlay, FromEveryScene) {
    Round round(GetParam(), anyGarage(dice), dice);
    // Taken before the first trip. knockAbout() ends on the garage's main screen, so the count at
    // the end is made in the garage too, and 100 objects more are allowed for.
    const std::size_t objectsAtHome = round.game->runtime().objectCount();
    const int seconds = shortOrLong(4, 25);

    const LevelInfo::LevelSet anySet = dice.pick(LevelInfo::levelSets);
    const int carSet = dice.roll(2, 5);
    // The braces are evaluated from left to right, so the dice fall in the same order, and the
    // same seed gives the same trips.
    const auto trips = std::to_array<std::pair<int, int>>({{anySet.number, dice.roll(1, anySet.levels)},
                                                           {carSet, 12},
                                                           {setNumber::Bosses, dice.roll(1, 8)},
                                                           {setNumber::Locations, 1},
                                                           {setNumber::Locations, 2}});
    for (const auto& [set, level] : trips) {
        round.prepareTrip();
        ASSERT_NO_FATAL_FAILURE(enterLevel(round.game, set, level));
        ASSERT_NO_FATAL_FAILURE(round.knockAbout(seconds));
    }
    chooseLevel(round.game, 1, 1);
    ASSERT_NO_FATAL_FAILURE(openScreen(round.game, menuScreen::Weapons));
    // The range is entered from the weapons screen and not as a level, so a weapon is chosen
    // first: one of three tabs and one of sixteen slots.
    round.game->tap(weapon_zones::tab(dice.roll(0, 2)));
    round.game->tap(weapon_zones::slot(dice.roll(0, 15)));
    round.game->tap(weapon_zones::range);
    ASSERT_NO_FATAL_FAILURE(round.knockAbout(seconds));

    using namespace sceneName;
    for (const char* name : {Race, Shooter, JunkYard, Outskirts, Range})
        EXPECT_TRUE(round.seen.contains(name)) << name;
    EXPECT_LT(round.game->runtime().objectCount(), objectsAtHome + 100) << "something outlives its scene";
}

INSTANTIATE_TEST_SUITE_P(Knocks, RandomPlay, testing::Range(0, shortOrLong(1, 8)));

} // namespace
