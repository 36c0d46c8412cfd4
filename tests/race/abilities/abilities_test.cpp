/*
 * Starts races with chosen cars and parts, presses an ability's pad and follows what the ability
 * throws until it ends. AbilityRace does the pressing and the watching: use() starts an ability,
 * and watch() records each new object with its angle and time. rhythmOf() turns those times into
 * gaps and bursts for the turret tests. Abilities and car state are static, so a test builds a new
 * race for each case and reads the values while that race exists.
 */
#include "engine/physics/body.h"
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
        // The result of the wait is ignored. A press during the recharge therefore just ends after
        // 0.2 seconds, and a test that depends on the start has to check running() itself.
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
        // True if time ran slower than normal at any check, even if it was back to normal by the
        // end.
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

    // Counts arrivals, not the objects alive at one moment: seen keeps an entry for each object
    // after it is gone. The test fails if done() is not true within the given seconds, but what
    // was recorded is still returned.
    Output watch(std::string_view name, const std::function<bool()>& done, double seconds) {
        Output output;
        std::vector<Ref<Object>> seen;
        const auto over = [&] {
            const std::size_t before = seen.size();
            for (Object* object : objects(name)) {
                // The name is compared in full, so that counting "Rocket" cannot take in a "Rocket
                // Zize".
                if (object->name() == name && std::ranges::count(seen, Ref<Object>(object)) == 0) {
                    seen.emplace_back(object);
                    output.angles.push_back(object->angle());
                }
            }
            // Objects found in the same check make one volley, so twin shots add two angles but
            // one time.
            if (seen.size() > before)
                output.volleys.push_back(time::game());
            output.slowed = output.slowed || time::scale() < 1;
            return done();
        };
        // Looks once before any more time passes, to include pieces that came while use() was
        // still waiting.
        over();
        EXPECT_TRUE((*this)->waitUntil(over, seconds));
        over();
        return output;
    }
};

struct Rhythm {
    /// Seconds between volleys: the usual wait, and the longest.
    double usual = 0, longest = 0;
    /// The volleys between waits of more than twice the usual one.
    std::vector<int> bursts{1};
};

// The usual gap is the median, which a few long pauses do not shift. Volleys at 0, 1, 2, 5 and 6
// have gaps of 1, 1, 3 and 1: the usual one is 1, the longest 3, and the bursts are 3 and 2.
Rhythm rhythmOf(const std::vector<double>& volleys) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < volleys.size(); ++i)
        gaps.push_back(volleys[i] - volleys[i - 1]);
    std::vector<double> sorted = gaps;
    std::ranges::sort(sorted);
    Rhythm rhythm;
    // With fewer than two volleys there is no gap to measure, and bursts stays at its initial
    // single 1, even if nothing was fired.
    if (sorted.empty())
        return rhythm;
    rhythm.usual = sorted[sorted.size() / 2];
    rhythm.longest = sorted.back();
    // Each gap stands for the volley that ends it. After a long gap a new burst starts at 0, and
    // the increment then counts that volley as its first.
    for (const double gap : gaps) {
        if (gap > 2 * rhythm.usual)
            rhythm.bursts.push_back(0);
        ++rhythm.bursts.back();
    }
    return rhythm;
}

// Makes a label such as "car=1 IvPaint=6 " for failure messages. It works for integer values only,
// since std::get throws for any other type.
std::string describe(const SavedValues& save) {
    std::string text;
    for (const auto& [key, value] : save)
        text += key + "=" + std::to_string(std::get<std::int64_t>(value)) + " ";
    return text;
}

TEST(Abilities, TimingFollowsCarPartsPaintAndStatPoints) {
    // The expected numbers are the recharge and the active count of the first ability, then those
    // of the second. For car 7 both recharges are divided by 1.1, so 700 becomes about 636.4,
    // which is why the times are compared with a tolerance.
    const std::pair<SavedValues, AbilityTiming> cases[] = {
        {{{"car", 1}, {"IvPaint", 6}}, {560, 101, 800, 31}},
        {{{"car", 1}, {"IvPaint", 7}, {"HotPaint", 1}, {"VrelMinigun", 2}}, {560, 301, 640, 31}},
        {{{"car", 2}, {"HotPaint", 1}}, {360, 101, 950, 26}},
        {{{"car", 2}, {"HotPaint", 4}}, {600, 201, 665, 26}},
        {{{"car", 3}, {"ArmPaint", 4}}, {1200, 21, 1680, 31}},
        {{{"car", 3}, {"ArmPaint", 6}}, {1050, 21, 1470, 161}},
        {{{"car", 4}, {"VrelPaint", 6}, {"VrelMinigun", 2}}, {3750, 600, 1500, 200}},
        {{{"car", 4}, {"VrelPaint", 7}, {"VrelMaxLenta", 2}, {"VrelMinigun", 1}}, {450, 30, 1350, 200}},
        {{{"car", 5}, {"ZizePaint", 1}}, {360, 21, 1900, 22}},
        {{{"car", 5}, {"ZizePaint", 2}}, {480, 21, 2280, 22}},
        {{{"car", 5}, {"ZizePaint", 4}}, {480, 21, 2280, 22}},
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
        // The active counts are read from Sposobnosti and not from timing, so this also checks
        // that starting the race has stored them there.
        EXPECT_EQ(Sposobnosti::active1, expected.active1);
        EXPECT_EQ(Sposobnosti::active2, expected.active2);
    }
}

TEST(Abilities, RunThenRechargeAndDropRequestsMeanwhile) {
    AbilityRace race({{"car", 1}});
    race.use(1);
    // The effect lasts about six seconds: it is still on after 5.8 and off after 6.2.
    race->wait(5.8);
    EXPECT_TRUE(race.running(1));
    EXPECT_TRUE(AmmoBar::RazuduDpm);
    race->wait(0.4);
    EXPECT_FALSE(AmmoBar::RazuduDpm);

    race->wait(5.4);
    EXPECT_FALSE(findNamed("ready1"));
    // The bar is 17.6 wide at the start of the recharge and shrinks to nothing. Half is left about
    // 5.6 seconds after the effect ended, so the whole recharge takes about 11.2 seconds.
    EXPECT_NEAR(requireNamed("otkat1").localScale().x, 17.6f / 2, 0.3f);
    // This press falls in the recharge. If it were remembered, the ability would start by itself
    // at the end of the recharge and be running at the check below.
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
        /// Degrees from straight ahead of the last pieces, where the first go straight; below 0 when they do not.
        float sweep = -1;
    } cases[] = {
        {{{"car", 1}}, 1, "Spike", 0, 0, false},
        {{{"car", 1}, {"IvPaint", 7}}, 1, "Spike", 31, 31, false},
        {{{"car", 1}}, 2, "Spike", 43, 43, false},
        {{{"car", 2}}, 1, "Fire", 120, 200, true},
        {{{"car", 2}}, 2, "Ballon", 3, 3, false},
        {{{"car", 3}}, 1, "Rocket", 6, 6, true},
        {{{"car", 3}}, 2, "Mine", 8, 8, false},
        {{{"car", 3}, {"ArmPaint", 6}}, 2, "Mine", 15, 15, false},
        {{{"car", 5}}, 1, "Shell", 1, 1, true},
        {{{"car", 5}}, 2, "Rocket Zize", 10, 16, true},
        {{{"car", 7}}, 1, "Rocket", 20, 20, false, 12 * (1 - 5.f / 50)},
        {{{"car", 7}}, 2, "Fire", 140, 230, false},
        {{{"car", 8}}, 1, "Fire", 50, 100, true},
        {{{"car", 14}}, 2, "Fire", 250, 450, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.save) + std::to_string(c.ability));
        AbilityRace race(c.save);
        race.use(c.ability);
        race->frames(2);
        EXPECT_EQ(time::scale(), c.slowMotion ? 0.7f : 1);
        // Watching also lets the ability run out, which the check for leftovers at the end of the
        // loop relies on.
        const std::vector<float> angles = race.watchUntilOver(c.ability, c.piece).angles;
        const int pieces = static_cast<int>(angles.size());
        EXPECT_GE(pieces, c.fewest);
        EXPECT_LE(pieces, c.most);
        // Straight ahead is -90 degrees. The first two rockets fly straight, and the last two turn
        // 12 * 0.9 = 10.8 degrees to opposite sides, 21.6 apart. Two pieces are needed for the
        // indices below to be valid.
        if (c.sweep >= 0 && pieces >= 2) {
            const auto off = [&](std::size_t i) { return std::abs(turnBetween(-90, angles[i])); };
            EXPECT_NEAR(off(0), 0, 0.01f);
            EXPECT_NEAR(off(1), 0, 0.01f);
            EXPECT_NEAR(off(angles.size() - 1), c.sweep, 0.01f);
            EXPECT_NEAR(std::abs(turnBetween(angles[angles.size() - 2], angles.back())), 2 * c.sweep, 0.02f)
                << "to both sides";
        }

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
        // Checks both directions: the dummy 4.8 units ahead is hurt with the nozzle fitted, stored
        // as 2, and untouched without it.
        EXPECT_EQ(distant.HP < distant.HPMAX, nozzle == 2);
    }
}

TEST(Abilities, TheTankersSecondPartThrowsItsFlameAFifthHarder) {
    double push[2] = {};
    for (const int part : {1, 2}) {
        AbilityRace race({{"car", 14}, {"Kmz2", part}});
        race.use(2);
        int seen = 0;
        for (int frame = 0; frame < 60; ++frame) {
            race->frames(1);
            for (Object* flame : race.objects("Fire")) {
                // The road's speed is subtracted to leave the push of the flame itself. A flame is
                // counted again in each frame it lives, so this is a mean over frames.
                push[part - 1] += (flame->get<Body>().velocity() - Vec2{Car::roadSpeed(), 0}).length();
                ++seen;
            }
        }
        // Without any flame this would be 0 / 0, and the comparison below would fail on NaN rather
        // than pass.
        push[part - 1] /= seen;
    }
    EXPECT_NEAR(push[1] / push[0], 1.2, 0.05);
}

TEST(Abilities, TheCompactTankerCarriesItsBladeCloser) {
    float ahead[2] = {};
    for (const int paint : {0, 5}) {
        const RaceSession race({{"car", 14}, {"Kmz1", 2}, {"KmzPaint", paint}});
        const Object& blade = requireNamed("Blade");
        if (paint == 5) {
            EXPECT_EQ(blade.localPosition(), (Vec2{0, 4.53f}));
        }
        // Paint 0 fills the first place and paint 5 the second. The car points along x, so the
        // difference is how far ahead the blade is.
        ahead[paint / 5] = blade.x() - race.car().x();
    }
    EXPECT_LT(ahead[1], ahead[0]);
}

TEST(Abilities, NitroSharpensTheSteeringOnlyWhileItBurns) {
    AbilityRace race({{"car", 2}, {"HotNitro", 2}, {"HotPaint", 1}});
    race.use(1);
    EXPECT_EQ(Car::SuperControl, 1.6f);
    // The count is not needed here; the call only lets the ability run out.
    race.countUntilOver(1, "Fire");
    EXPECT_EQ(Car::SuperControl, 1);
}

TEST(Abilities, TheHeatAccumulatorRechargesTheSecondAbility) {
    AbilityRace race({{"car", 8}, {"RodHeatAccumulator", 2}});
    race.use(2);
    race.countUntilOver(2, "Fire");
    race.use(1);
    race.countUntilOver(1, "Fire");
    // The bar's share of 17.6, times 3000, is the recharge still left. The second ability goes
    // first, so that its recharge is under way when the first one burns. The 30 steps of the first
    // take off 11 each, leaving 2670. The tolerance of 15 covers the steps around the presses.
    EXPECT_NEAR(requireNamed("otkat2").localScale().x / 17.6f * 3000, 3000 - 30 * 11, 15);
}

TEST(Abilities, SpareHeatDoesNotDrawTheCooldownBarBackwards) {
    AbilityRace race({{"car", 8}, {"RodHeatAccumulator", 2}});
    race.use(1);
    race.countUntilOver(1, "Fire");
    // The second ability was never used, so there is no recharge to shorten, and the heat must not
    // push the bar's scale below 0.
    EXPECT_EQ(requireNamed("otkat2").localScale().x, 0);
}

TEST(Abilities, TheLaserSightShowsWhileTheCannonIsLoaded) {
    AbilityRace race({{"car", 5}, {"ZizeLaser", 2}});
    EXPECT_TRUE(findNamed("Sight"));
    race.use(1);
    race->wait(1);
    // A second after the shot the cannon is no longer loaded, and the sight is gone.
    EXPECT_FALSE(findNamed("Sight"));
}

// Without a target the turret holds its whole supply at normal speed. Once a dummy is towed beside
// the car, it fires until nothing is left, and the number, spacing and grouping of the shots are
// compared with the case.
TEST(Turret, WaitsForATargetAndEndsWithItsLastShot) {
    const struct {
        SavedValues save;
        const char* round;
        int shots;
        /// Game seconds between shots, and the shots between pauses of 15 steps.
        float gap;
        std::vector<int> bursts;
        bool slowMotion = false;
        /// Where the target is towed, from the car.
        Vec2 towed{1.5f, 1};
    } cases[] = {
        // The first burst of all is shorter.
        {{{"car", 4}}, "Bullet Turrel", 100, 0.07f, {10, 15, 15, 15, 15, 15, 15}},
        // Twin shots.
        {{{"car", 4}, {"VrelMiniLenta", 2}}, "Bullet Turrel", 60, 0.05f, {30}, true},
        {{{"car", 4}, {"VrelMinigun", 2}}, "Bullet Turrel", 300, 0.06f, {300}},
        {{{"car", 13}, {"ColTargeting", 2}}, "Bullet Heavy", 50, 0.5f, {50}},
        {{{"car", 14}}, "Fire", 100, 0.05f, {100}},
        // Out of reach without the part.
        {{{"car", 14}, {"Kmz2", 2}}, "Fire", 100, 0.05f, {100}, false, {3.4f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.save));
        AbilityRace race(c.save);
        race.use(1);
        race->wait(1);
        // Here timeactive1 holds the shots left, and after a second without a target none is
        // spent.
        EXPECT_EQ(Sposobnosti::timeactive1, static_cast<float>(c.shots));
        EXPECT_EQ(time::scale(), 1);

        // Towed along beside the car, whatever hits it.
        EnemyDamage& target = putDummy(race, c.towed);
        // The target is put back at the same offset from the car as its state runs, so neither
        // hits nor the car's movement can take it out of reach and interrupt the rhythm. The
        // captured references are valid because all of this ends within one pass of the loop.
        target.object().add<Animator>().addState(
            "tow", [&](float) { target.object().setPosition(race.car().position() + c.towed); });
        const AbilityRace::Output fired = race.watchUntilOver(1, c.round);
        EXPECT_EQ(fired.angles.size(), c.shots);
        EXPECT_EQ(fired.slowed, c.slowMotion);
        const Rhythm rhythm = rhythmOf(fired.volleys);
        // A shot waits for the first frame after its time.
        const double frame = 1.0 / 60 * (c.slowMotion ? 0.7 : 1);
        // Volleys are timed in game seconds, so in slow motion a frame is worth only 0.7 of its
        // length. For a gap of 0.07 at normal speed the usual wait may be from 0.07 to about
        // 0.087, with 0.001 to spare for rounding.
        EXPECT_GE(rhythm.usual, c.gap - 0.001);
        EXPECT_LE(rhythm.usual, c.gap + frame + 0.001);
        // The counts are of volleys, not rounds: 60 twin shots make one burst of 30. For the plain
        // turret 10 and six times 15 add up to its 100 shots.
        EXPECT_EQ(rhythm.bursts, c.bursts);
        // A single burst has no pause to measure.
        if (c.bursts.size() > 1) {
            EXPECT_NEAR(rhythm.longest, 15 * time::step, time::step);
        }
        EXPECT_LT(target.HP, target.HPMAX - 20);
        EXPECT_FALSE(findNamed("Turret"));
        // What takes the turret's place depends on the car, but exactly one of the two objects
        // must be there.
        EXPECT_EQ(race.count("Hatch reloading") + race.count("Stowed turret"), 1);
    }
}

TEST(Turret, ReachesTenUnitsAndItsRoundsFlyOnPastTheTopOfTheScreen) {
    const struct {
        SavedValues save;
        bool barrel;
        float away;
        bool fires;
    } cases[] = {
        {{{"car", 4}}, false, 9, true},
        {{{"car", 4}}, false, 10.5f, false},
        {{{"car", 13}}, true, 9, true},
        {{{"car", 13}}, true, 10.5f, false},
    };
    // The targets stand at 9 and 10.5 units, on either side of the reach of ten. They are towed,
    // because otherwise the distance would change during the second of waiting.
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.save) + std::to_string(c.away));
        AbilityRace race(c.save);
        const Vec2 towed{c.away, 0.3f};
        const Ref<Object> target =
            c.barrel ? race.put(scenes::hazards::standingBarrel(), towed) : putDummy(race, towed).object();
        target->add<Animator>().addState("tow", [&](float) { target->setPosition(race.car().position() + towed); });
        race.use(1);
        race->wait(1);
        // A supply below the full one means that at least one shot was fired.
        EXPECT_EQ(Sposobnosti::timeactive1 < static_cast<float>(Sposobnosti::active1), c.fires);
        // One gold round is the end of a barrel.
        if (c.barrel) {
            // The reference becomes empty when its object is destroyed, so this tells whether the
            // barrel is gone.
            EXPECT_EQ(!target, c.fires);
        }
    }
}

// An enemy stands within reach and a barrel too far ahead. The turret must first hold its fire,
// then shoot the barrel as it comes nearer, and never hurt the enemy.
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
        // Unlike the towed targets, this barrel is left to itself, so the distance of 13 shrinks
        // as the race goes on.
        const Ref<Object> barrel = race.put(scenes::hazards::barrel(), {13, 0.2f});
        race.use(1);
        race->wait(0.4);
        EXPECT_EQ(Sposobnosti::timeactive1, static_cast<float>(Sposobnosti::active1)) << "the barrel is out of reach";
        const std::size_t rounds = race.watch(
                                           "Bullet Gold", [&] { return !barrel; }, 3)
                                       .angles.size();
        // Makes sure that something was fired, since the equation below would also hold for 0
        // rounds and an untouched supply.
        EXPECT_GT(rounds, 0);
        // With the mini belt each gold round costs two from the supply, so 3 rounds would lower it
        // by 6.
        EXPECT_EQ(static_cast<float>(rounds * roundCost), Sposobnosti::active1 - Sposobnosti::timeactive1);
        EXPECT_EQ(enemy.HP, enemy.HPMAX);
        // The barrel was destroyed without costing the car any health.
        EXPECT_EQ(Car::currentHP, Car::HP);
    }
}

} // namespace
