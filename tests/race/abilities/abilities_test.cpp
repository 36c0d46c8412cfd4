#include "race/abilities/ability_timing.h"
#include "race/abilities/sposobnosti.h"
#include "race/car/car_controls.h"
#include "race/guns/car_shoot.h"
#include "race/hud/ammo_bar.h"
#include "scenes/race/hazards.h"
#include "support/dummy_enemy.h"

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

/// A race whose main gun is silent, so that whatever flies comes from an ability.
class AbilityRace : public RaceSession {
public:
    explicit AbilityRace(const SavedValues& save) : RaceSession(save) {
        CarShoot::currentBK = 0;
        (*this)->wait(1);
    }

    /// Holds the ability's pad until it starts.
    void use(int ability) {
        const CarControls pads(1);
        (*this)->controls().fingerDown(1, (ability == 1 ? pads.ability1() : pads.ability2()).centre());
        (*this)->waitUntil([&] { return running(ability); }, 0.2);
        (*this)->controls().fingerUp(1);
    }

    static bool running(int ability) {
        return (ability == 1 ? Sposobnosti::sp1 : Sposobnosti::sp2) == Sposobnosti::running;
    }

    /// What a running ability made of one kind of object, in the order it came.
    struct Output {
        /// The angle of each as it came.
        std::vector<float> angles;
        /// Game seconds at which some came.
        std::vector<double> volleys;
        bool slowed = false;
    };

    /// Lets a running ability run out, and keeps track of the objects of that name that it makes.
    Output watchUntilOver(int ability, std::string_view name) {
        return watch(
            name, [&] { return !running(ability); }, 30);
    }

    int countUntilOver(int ability, std::string_view name) {
        return static_cast<int>(watchUntilOver(ability, name).angles.size());
    }

    Output watch(std::string_view name, const std::function<bool()>& done, double seconds) {
        Output output;
        std::vector<Ref<Object>> seen;
        const auto over = [&] {
            const std::size_t before = seen.size();
            for (Object* object : objects(name)) {
                if (object->name() == name && std::ranges::count(seen, Ref<Object>(object)) == 0) {
                    seen.emplace_back(object);
                    output.angles.push_back(object->angle());
                }
            }
            if (seen.size() > before)
                output.volleys.push_back(time::game());
            output.slowed = output.slowed || time::scale() < 1;
            return done();
        };
        over();
        EXPECT_TRUE((*this)->waitUntil(over, seconds));
        over();
        return output;
    }
};

std::string describe(const SavedValues& save) {
    std::string text;
    for (const auto& [key, value] : save)
        text += key + "=" + std::to_string(std::get<std::int64_t>(value)) + " ";
    return text;
}

TEST(Abilities, TimingFollowsCarPartsPaintAndStatPoints) {
    const std::pair<SavedValues, AbilityTiming> cases[] = {
        {{{"car", 1}, {"IvPaint", 6}}, {560, 101, 800, 31}},
        {{{"car", 1}, {"IvPaint", 7}, {"HotPaint", 1}, {"VrelMinigun", 2}}, {560, 301, 640, 31}},
        {{{"car", 2}, {"HotPaint", 1}}, {360, 101, 950, 26}},
        {{{"car", 3}, {"ArmPaint", 6}}, {1050, 21, 1470, 161}},
        {{{"car", 4}, {"VrelPaint", 6}, {"VrelMinigun", 2}}, {3750, 600, 1500, 200}},
        {{{"car", 4}, {"VrelPaint", 7}, {"VrelMaxLenta", 2}, {"VrelMinigun", 1}}, {450, 30, 1350, 200}},
        {{{"car", 5}, {"ZizePaint", 5}}, {480, 21, 950, 22}},
        {{{"car", 7}, {"hornStat5", 20}, {"hornexp", 90000}}, {700 / 1.1f, 50, 1300 / 1.1f, 230}},
        {{{"car", 8}, {"RodRadiator", 2}}, {400, 30, 3000, 401}},
        {{{"car", 13}, {"ColPaint", 1}}, {700, 50, 600, 101}},
        {{{"car", 14}, {"KmzPaint", 5}, {"Kmz2", 2}}, {990, 90, 1650, 136}},
    };
    for (const auto& [save, expected] : cases) {
        SCOPED_TRACE(describe(save));
        const RaceSession race(save);
        const AbilityTiming timing = drivenAbilityTiming();
        EXPECT_NEAR(timing.time1, expected.time1, 0.01f);
        EXPECT_NEAR(timing.time2, expected.time2, 0.01f);
        EXPECT_EQ(Sposobnosti::active1, expected.active1);
        EXPECT_EQ(Sposobnosti::active2, expected.active2);
    }
}

TEST(Abilities, RunThenRechargeAndDropRequestsMeanwhile) {
    AbilityRace race({{"car", 1}});
    race.use(1);
    race->wait(5.8);
    EXPECT_TRUE(race.running(1));
    EXPECT_TRUE(AmmoBar::RazuduDpm);
    race->wait(0.4);
    EXPECT_FALSE(AmmoBar::RazuduDpm);

    race->wait(5.4);
    EXPECT_FALSE(findNamed("ready1"));
    EXPECT_NEAR(requireNamed("otkat1").localScale().x, 17.6f / 2, 0.3f);
    race.use(1);
    race->wait(5.6);
    EXPECT_FALSE(race.running(1)) << "the early request is not kept for later";
    EXPECT_TRUE(findNamed("ready1"));
    race.use(1);
    EXPECT_TRUE(race.running(1));
}

TEST(Abilities, EachThrowsItsOwnPieces) {
    const struct {
        SavedValues save;
        int ability;
        const char* piece;
        int fewest, most;
        bool slowMotion;
    } cases[] = {
        {{{"car", 1}}, 1, "Spike", 0, 0, false},    {{{"car", 1}, {"IvPaint", 7}}, 1, "Spike", 31, 31, false},
        {{{"car", 1}}, 2, "Spike", 43, 43, false},  {{{"car", 2}}, 1, "Fire", 120, 200, true},
        {{{"car", 2}}, 2, "Ballon", 3, 3, false},   {{{"car", 3}}, 1, "Rocket", 6, 6, true},
        {{{"car", 3}}, 2, "Mine", 8, 8, false},     {{{"car", 3}, {"ArmPaint", 6}}, 2, "Mine", 15, 15, false},
        {{{"car", 5}}, 1, "Shell", 1, 1, true},     {{{"car", 5}}, 2, "Rocket Zize", 10, 16, true},
        {{{"car", 7}}, 1, "Rocket", 20, 20, false}, {{{"car", 7}}, 2, "Fire", 140, 230, false},
        {{{"car", 8}}, 1, "Fire", 50, 100, true},   {{{"car", 14}}, 2, "Fire", 250, 450, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.save) + std::to_string(c.ability));
        AbilityRace race(c.save);
        race.use(c.ability);
        race->frames(2);
        EXPECT_EQ(time::scale(), c.slowMotion ? 0.7f : 1);
        const int pieces = race.countUntilOver(c.ability, c.piece);
        EXPECT_GE(pieces, c.fewest);
        EXPECT_LE(pieces, c.most);

        EXPECT_TRUE(race->waitUntil([&] { return race.count(c.piece) == 0 && time::scale() == 1; }, 7))
            << "the emitter stops, and its pieces clear themselves away";
    }
}

TEST(Abilities, TheNozzleCarriesZuvudosFlameFurther) {
    for (const int nozzle : {1, 2}) {
        AbilityRace race({{"car", 7}, {"HornNozzle", nozzle}});
        const EnemyDamage& distant = putDummy(race, {4.8f, 0});
        race.use(2);
        race->wait(1);
        EXPECT_EQ(distant.HP < distant.HPMAX, nozzle == 2);
    }
}

TEST(Abilities, NitroSharpensTheSteeringOnlyWhileItBurns) {
    AbilityRace race({{"car", 2}, {"HotNitro", 2}, {"HotPaint", 1}});
    race.use(1);
    EXPECT_EQ(Car::SuperControl, 1.6f);
    race.countUntilOver(1, "Fire");
    EXPECT_EQ(Car::SuperControl, 1);
}

TEST(Abilities, TheHeatAccumulatorRechargesTheSecondAbility) {
    AbilityRace race({{"car", 8}, {"RodHeatAccumulator", 2}});
    race.use(2);
    race.countUntilOver(2, "Fire");
    race.use(1);
    race.countUntilOver(1, "Fire");
    EXPECT_NEAR(requireNamed("otkat2").localScale().x / 17.6f * 3000, 3000 - 30 * 11, 15);
}

TEST(Abilities, SpareHeatDoesNotDrawTheCooldownBarBackwards) {
    AbilityRace race({{"car", 8}, {"RodHeatAccumulator", 2}});
    race.use(1);
    race.countUntilOver(1, "Fire");
    EXPECT_EQ(requireNamed("otkat2").localScale().x, 0);
}

TEST(Abilities, TheLaserSightShowsWhileTheCannonIsLoaded) {
    AbilityRace race({{"car", 5}, {"ZizeLaser", 2}});
    EXPECT_TRUE(findNamed("Sight"));
    race.use(1);
    race->wait(1);
    EXPECT_FALSE(findNamed("Sight"));
}

TEST(Turret, WaitsForATargetAndEndsWithItsLastShot) {
    const struct {
        SavedValues save;
        const char* round;
        int shots;
    } cases[] = {
        {{{"car", 4}}, "Bullet Turrel", 100},
        {{{"car", 4}, {"VrelMiniLenta", 2}}, "Bullet Turrel", 60},
        {{{"car", 13}, {"ColTargeting", 2}}, "Bullet Heavy", 50},
        {{{"car", 14}}, "Fire", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.save));
        AbilityRace race(c.save);
        race.use(1);
        race->wait(1);
        EXPECT_EQ(Sposobnosti::timeactive1, static_cast<float>(c.shots));

        // Towed along beside the car, whatever hits it.
        EnemyDamage& target = putDummy(race, {1.5f, 1});
        target.object().add<Animator>().addState("tow", [&](float) {
            target.object().setPosition(race.car().position() + Vec2{1.5f, 1});
        });
        EXPECT_EQ(race.countUntilOver(1, c.round), c.shots);
        EXPECT_LT(target.HP, target.HPMAX - 20);
        EXPECT_FALSE(findNamed("Turret"));
        EXPECT_EQ(race.count("Hatch reloading") + race.count("Stowed turret"), 1);
    }
}

TEST(Turret, ABarrelHunterIgnoresEnemiesWhileAnyBarrelExists) {
    // One gold round a shot, for which the mini belt still feeds two.
    const std::pair<SavedValues, int> cases[] = {
        {{{"car", 4}, {"VrelMaxLenta", 2}}, 1},
        {{{"car", 4}, {"VrelMiniLenta", 2}, {"VrelMaxLenta", 2}}, 2},
        {{{"car", 13}, {"ColTargeting", 2}}, 1},
    };
    for (const auto& [save, roundCost] : cases) {
        SCOPED_TRACE(describe(save));
        AbilityRace race(save);
        const EnemyDamage& enemy = putDummy(race, {1.2f, -1});
        const Ref<Object> barrel = race.put(scenes::hazards::barrel(), {8, 0.2f});
        race.use(1);
        race->wait(0.4);
        EXPECT_EQ(Sposobnosti::timeactive1, static_cast<float>(Sposobnosti::active1)) << "the barrel is out of reach";
        const std::size_t rounds = race.watch(
                                           "Bullet Gold", [&] { return !barrel; }, 3)
                                       .angles.size();
        EXPECT_GT(rounds, 0);
        EXPECT_EQ(static_cast<float>(rounds * roundCost), Sposobnosti::active1 - Sposobnosti::timeactive1);
        EXPECT_EQ(enemy.HP, enemy.HPMAX);
        EXPECT_EQ(Car::currentHP, Car::HP);
    }
}

} // namespace
