/*
 * Checks the race's HUD against the live game: each test starts a race from a saved profile,
 * changes the static race values directly, lets frames pass, then measures the sprites that
 * result. The lookup helpers find sprites by object name or by picture, so a renamed object or
 * picture fails here too. The first test runs no race. It goes through the garage's global state
 * to find the largest values a car can bring, and ties the HUD's two limits to them.
 */
#include "engine/draw/sprite.h"
#include "garage/stats/stat_points.h"
#include "profile/cars/cars.h"
#include "race/car/car.h"
#include "race/car/car_stats.h"
#include "race/guns/car_shoot.h"
#include "race/guns/gun_table.h"
#include "race/hud/score_bar.h"
#include "scenes/race/hud.h"
#include "support/loaded_profile.h"
#include "support/race_session.h"

#include <algorithm>

using namespace engine;

namespace {

bool pictured(const Session& game, std::string_view picture) {
    return std::ranges::any_of(game.all<Sprite>(),
                               [&](const Sprite* sprite) { return sprite->picture.name() == picture; });
}

Sprite& spriteOf(std::string_view name) {
    return requireNamed(name).get<Sprite>();
}

Sprite& pictureOf(const Session& game, std::string_view picture) {
    const std::vector<Sprite*> sprites = game.all<Sprite>();
    const auto found = std::ranges::find(sprites, picture, [](const Sprite* sprite) { return sprite->picture.name(); });
    // Throws instead of returning null, so a missing picture ends the test with its name in the
    // message and callers may use the reference unchecked.
    if (found == sprites.end())
        throw Error(std::string("nothing shows ") + std::string(picture));
    return **found;
}

float rightOf(Rect box) {
    return box.x + box.w;
}

/// Every way to fit out each car: each paint, with each set of its parts.
void forEveryFitting(const std::function<void()>& measure) {
    for (CarRecord& car : MainMenu::cars) {
        // `measure` takes no arguments, so the car, paint and parts reach it only through these
        // globals. They stay at the last combination when the loop ends.
        CarSelect::carnumber = car.facts->number;
        std::vector<Part> parts;
        for (int slot = firstPartSlot; slot < catalogueSlots; ++slot)
            if (const std::optional<Part> part = profile::partInSlot(car.facts->number, slot))
                parts.push_back(*part);
        for (int paint = 0; paint <= lastPaint; ++paint) {
            car.wornPaint = paint;
            // Counts through all subsets of the parts, one bit for each. With three parts it runs
            // from 0 to 7, and 5 (binary 101) installs the first and third and removes the second.
            // A car without parts still gets one pass, with 0.
            for (unsigned fitted = 0; fitted < 1u << parts.size(); ++fitted) {
                for (std::size_t i = 0; i < parts.size(); ++i)
                    MainMenu::parts[static_cast<std::size_t>(parts[i])] =
                        fitted & 1u << i ? partState::Installed : partState::Removed;
                measure();
            }
        }
    }
}

} // namespace

TEST(Hud, TheBarsHaveRoomForTheMostThatAnyCarTakesIntoARace) {
    const LoadedProfile profile;
    float hitPoints = 0;
    int cartridges = 0;
    forEveryFitting([&] {
        // Combinations that yield no stats are passed over. The two maxima are kept apart, so they
        // may come from different cars.
        if (const std::optional<CarStats> stats = drivenCarStats()) {
            hitPoints = std::max(hitPoints, stats->HP);
            cartridges = std::max(cartridges, drivenGun().magazine);
        }
    });
    // The fittings leave out what stat points add, so the cap of each stat goes on top of the best
    // fitting. The comparison is exact: a limit that is too generous fails as well.
    EXPECT_EQ(hitPoints + static_cast<float>(stat_points::capOf(carStat::Health)), scenes::mostHitPoints);
    EXPECT_EQ(cartridges + stat_points::capOf(carStat::Ammunition), scenes::mostCartridges);
}

TEST(Hud, TheBarsStopAtTheEndsOfTheirSlotsClearOfTheFinishFlag) {
    struct Case {
        const char* why;
        SavedValues save;
        const char* bar;
        std::function<void(RaceSession&)> overfill;
    };
    const Case cases[] = {
        {"the collector's lone rockets add to its magazine",
         {{"car", 13}, {"ColPaint", 1}, {"colStat2", 30}, {"colStat4", 50}},
         "ammunition",
         [](RaceSession& race) {
             Car::Rocketsbonus = 6;
             race->wait(6);
             ASSERT_GT(CarShoot::currentBK, scenes::mostCartridges);
         }},
        {"a save edited by hand",
         {{"car", 5}, {"zizeStat3", 80}},
         "health",
         [](RaceSession& race) {
             race->frames(1);
             ASSERT_EQ(Car::currentHP, 230);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RaceSession race(c.save, {.set = 1, .level = 5, .waiting = true});
        // The slot is what the bar fills at the most. Nothing is fired or lost before the start.
        Car::currentHP = scenes::mostHitPoints;
        CarShoot::currentBK = scenes::mostCartridges;
        // The bars follow the values only when a frame runs, so the full slot can be measured
        // after this one.
        race->frames(1);
        const Rect slot = screenBoxOf(spriteOf(c.bar));
        EXPECT_LT(rightOf(slot), screenBoxOf(pictureOf(race, "race/hud/finish")).x);

        race.start();
        // An ASSERT inside the lambda leaves only the lambda, so the measurements below still run
        // after it fails.
        c.overfill(race);
        const Rect bar = screenBoxOf(spriteOf(c.bar));
        EXPECT_FLOAT_EQ(bar.x, slot.x);
        EXPECT_FLOAT_EQ(rightOf(bar), rightOf(slot));
    }
}

TEST(Hud, MeleeDamageComesBackAPointAtATime) {
    const struct {
        SavedValues save;
        double seconds;
        float healed;
    } cases[] = {
        {{{"car", 7}, {"HornRegen", 2}}, 1.2, 3},
        {{{"car", 5}, {"ZizeBlade", 2}}, 5.2, 2},
        {{{"car", 14}, {"Kmz1", 2}, {"Kmz4", 2}}, 4.2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.save));
        RaceSession race(c.save);
        Car::currentHP = 50;
        Car::meleeRegen = 10;
        race->wait(c.seconds);
        EXPECT_EQ(Car::currentHP, 50 + c.healed);
        // The 60 is the 50 hit points plus the 10 set to come back. Healing moves points from one
        // to the other, as in 53 and 7, so the same length is expected in all three cases.
        EXPECT_FLOAT_EQ(requireNamed("melee").localScale().x, 0.4f * 60);
    }
}

TEST(Hud, ShowsTheGoalThatTheLevelSets) {
    const std::pair<RaceChoice, std::string_view> goals[] = {
        {{.set = 1, .level = 2}, "race/hud/finish"},  {{.set = 9, .level = 1}, "race/hud/boss"},
        {{.set = 7, .level = 1}, "race/hud/record"},  {{.set = 3, .level = 12}, "ui/icons/skull"},
        {{.set = 4, .level = 12}, "race/hud/repair"},
    };
    for (const auto& [level, icon] : goals) {
        const RaceSession race({}, level);
        // Each race is checked against all five pictures, so a goal that shows up beside the right
        // one fails too.
        for (const auto& other : goals)
            EXPECT_EQ(pictured(race, other.second), other.second == icon) << other.second << " beside " << icon;
        EXPECT_EQ(race.count("Finish"), icon == "race/hud/finish") << icon;
    }
}

TEST(Hud, TheQuotaFillsItsBar) {
    RaceSession race({}, {.set = 3, .level = 12});
    ScoreBar::bonuslevVrell -= 21;
    race->frames(1);
    // The counter runs down while the bar grows: taking 21 off gives a length of 21.
    EXPECT_EQ(requireNamed("goal").localScale().x, 21);
}
