#include "engine/draw/sprite.h"
#include "race/car/car.h"
#include "race/hud/score_bar.h"
#include "support/race_session.h"

#include <algorithm>

using namespace engine;

namespace {

bool pictured(const Session& game, std::string_view picture) {
    return std::ranges::any_of(game.all<Sprite>(),
                               [&](const Sprite* sprite) { return sprite->picture.name() == picture; });
}

} // namespace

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
        for (const auto& other : goals)
            EXPECT_EQ(pictured(race, other.second), other.second == icon) << other.second << " beside " << icon;
        EXPECT_EQ(race.count("Finish"), icon == "race/hud/finish") << icon;
    }
}

TEST(Hud, TheQuotaFillsItsBar) {
    RaceSession race({}, {.set = 3, .level = 12});
    ScoreBar::bonuslevVrell -= 21;
    race->frames(1);
    EXPECT_EQ(requireNamed("goal").localScale().x, 21);
}
