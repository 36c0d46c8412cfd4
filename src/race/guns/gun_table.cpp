/*
 * Builds the driven car's gun in layers: a base row for the car, then installed parts, then paint.
 * The order matters, because some steps add, some multiply and some replace the value outright.
 */
#include "race/guns/gun_table.h"

#include "profile/cars/cars.h"

#include <algorithm>

using namespace engine;
using namespace carNumber;
using profile::installed;
using profile::wears;

namespace {

// clang-format off
constexpr auto guns = std::to_array<MainGun>({
    {Razudu,    200,  5.2f, 1, Vec2{0.8f, 0}},
    {Rozedor,   190,  5,    1},
    {Zeziz,     220, 30,    5},
    {Vrell,     180,  5.5f, 1},
    {Zize,      300, 27,    4, Vec2{0, 0}},
    {Zuvudo,    230,  6,    1, Vec2{0.7f, 0}},
    {HotRod,    170, 25,    3},
    {Collector, 290, 28,    5},
    {Tanker,    200,  6,    1},
});
// clang-format on

struct PaintChange {
    int car;
    int paint;
    int extraCartridges = 0;
    // Below 1 the gun fires faster.
    float reloadFactor = 1;
    // Empty leaves the volley as it was.
    std::optional<int> volley{};
};

constexpr auto paintChanges = std::to_array<PaintChange>({
    {.car = Razudu, .paint = 7, .reloadFactor = 1.1f},
    {.car = Zeziz, .paint = 3, .extraCartridges = 30},
    {.car = Zeziz, .paint = 4, .reloadFactor = 0.8f},
    {.car = Zeziz, .paint = 7, .volley = 7},
    {.car = Vrell, .paint = 3, .reloadFactor = 1.75f, .volley = 2},
    {.car = Vrell, .paint = 4, .extraCartridges = 30},
    {.car = Zize, .paint = 2, .reloadFactor = 0.8f},
    {.car = Zize, .paint = 4, .volley = 6},
    {.car = Collector, .paint = 2, .reloadFactor = 0.9f},
});

} // namespace

MainGun drivenGun() {
    // A car without a row gets the default `MainGun`.
    const auto row = std::ranges::find(guns, CarSelect::carnumber, &MainGun::car);
    MainGun gun = row == guns.end() ? MainGun{} : *row;
    if (installed(Part::IvBK))
        gun.magazine += 40;
    if (installed(Part::HotMinigun))
        gun.reloadTicks = 4.25f;
    // Added after the minigun's fixed value and before the paint factors. For Vrell with this part
    // and paint 3 that gives (5.5 + 1.1) * 1.75 = 11.55 ticks.
    if (installed(Part::VrelAngle))
        gun.reloadTicks += 1.1f;
    // Replaces the magazine, including the 40 cartridges added above, while paint can still add to
    // it.
    if (installed(Part::ColSafe))
        gun.magazine = 260;
    for (const PaintChange& change : paintChanges) {
        if (!wears(change.car, change.paint))
            continue;
        gun.magazine += change.extraCartridges;
        gun.reloadTicks *= change.reloadFactor;
        gun.volley = change.volley.value_or(gun.volley);
    }
    return gun;
}
