/*
 * Counts physics steps and, when the pause is over, looks up the chosen car's pattern and fires
 * it: a flame if it has one, a shot at a random angle and one for each angle of the fan. A car
 * without a pattern fires nothing. Its counter keeps falling meanwhile, so the next car that has
 * one fires at once.
 */
#include "garage/scenery/menu_shoot.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "profile/cars/car_select.h"
#include "profile/cars/car_table.h"

#include <algorithm>

using namespace engine;

namespace {

// The shot between `lowest` and `highest` is fired by every pattern, so a fan of four makes five
// shots, and the HotRod's fan of two makes three and a flame.
struct Pattern {
    int car;
    /// In physics steps.
    float pause;
    /// One shot flies between these two angles, both included...
    int lowest = 90, highest = 90;
    /// ...and one more at each of these that is not 0.
    std::array<float, 4> fan{};
    /// How far ahead of the muzzle the shots appear.
    float ahead = 0;
    bool twin = false;
    bool flame = false;
};

constexpr auto patterns = std::to_array<Pattern>({
    {.car = carNumber::Razudu, .pause = 5, .lowest = 88, .highest = 91, .twin = true},
    {.car = carNumber::Rozedor, .pause = 6, .lowest = 87, .highest = 92},
    {.car = carNumber::Zeziz, .pause = 22, .fan = {97, 83, 94, 86}},
    {.car = carNumber::Vrell, .pause = 6, .lowest = 89, .highest = 90, .ahead = MenuShoot::vrellReach},
    {.car = carNumber::Zize, .pause = 20, .lowest = 95, .highest = 95, .fan = {85, 92, 88}},
    {.car = carNumber::Zuvudo, .pause = 5, .lowest = 88, .highest = 91, .twin = true},
    {.car = carNumber::HotRod, .pause = 18, .fan = {97, 83}, .flame = true},
    {.car = carNumber::Collector, .pause = 20, .lowest = 87, .highest = 92},
    {.car = carNumber::Tanker, .pause = 20, .lowest = 87, .highest = 92},
});

} // namespace

void MenuShoot::onStep() {
    // A pause of 5 fires on every fifth step, when the counter goes from 1 to 0.
    if (--currentKD > 0)
        return;
    const auto pattern = std::ranges::find(patterns, CarSelect::carnumber, &Pattern::car);
    if (pattern == patterns.end())
        return;

    const Vec2 muzzle = spawner->position() + Vec2{0, pattern->ahead};
    if (pattern->flame)
        spawn(fire, muzzle);
    // The upper bound is excluded, hence the 1: a range of 88 to 91 draws from 88, 89, 90 and 91.
    spawn(bullet, muzzle, static_cast<float>(random::integer(pattern->lowest, pattern->highest + 1)));
    for (const float angle : pattern->fan)
        if (angle != 0)
            spawn(bullet, muzzle, angle);

    // The muzzle moves after the shots, ready for the next ones, so the barrels take turns.
    if (pattern->twin) {
        spawner->setLocalPosition(zaklinivatel ? rightBarrel : leftBarrel);
        zaklinivatel = !zaklinivatel;
    }
    currentKD = pattern->pause;
}
