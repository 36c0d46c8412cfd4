/*
 * Works out the driven car's figures from constant tables: a base row for the car, plus a change
 * for each fitted part and for the worn paint. Nothing is kept between calls, so a new part or
 * paint counts from the next call on. The yes-or-no questions at the end serve the damage rules.
 */
#include "race/car/car_stats.h"

#include "profile/cars/cars.h"

#include <algorithm>

using namespace carNumber;
using profile::installed;
using profile::wears;

namespace {

struct BaseRow {
    int car;
    CarStats stats;
};

// clang-format off
constexpr auto baseStats = std::to_array<BaseRow>({
    //            HP  Control Inerc Speed  Taran   mass  CarTurn LEVELSPEED
    {Razudu,    {120,    8,    18,   25,   0.12f, 0.24f,    1,     1.6f}},
    {Rozedor,   {110,    6,    14,   20,   0.1f,  0.22f,    1,     1.65f}},
    {Zeziz,     {130,   15,    30,   35,   0.13f, 0.5f,     1,     1.5f}},
    {Vrell,     { 80,   10,    10,   20,   0.09f, 0.18f,    1,     1.6f}},
    {Zize,      {150,   20,    50,   65,   0.3f,  1,        2,     1.3f}},
    {Zuvudo,    {130,    8,    25,   26,   0.12f, 0.3f,     1,     1.6f}},
    {HotRod,    {100,    7,    18,   20,   0.12f, 0.25f,    1,     1.65f}},
    {Collector, {135,   13,    30,   35,   0.12f, 0.5f,     1,     1.55f}},
    {Tanker,    {140,   32,    50,   70,   0.25f, 1,        1,     1.3f}},
});
// clang-format on

struct PartChange {
    // Fields that a row does not name are zero, so adding the row leaves those figures alone.
    Part part;
    CarStats change;
};

// The changes are plain sums, so their order does not matter. ZizeEngine on Zize's base row turns
// Control 20 into 30, Inerc 50 into 40, Speed 65 into 70 and LEVELSPEED 1.3 into 1.4.
constexpr auto partChanges = std::to_array<PartChange>({
    {Part::IvBK, {.mass = 0.01f}},
    {Part::IvKarkas, {.mass = 0.03f}},
    {Part::HotSport, {.Control = 1, .Speed = 2, .mass = -0.02f}},
    {Part::ArmArmor, {.Inerc = 2, .mass = 0.05f}},
    {Part::ArmTaran, {.Taran = 0.02f, .mass = 0.01f}},
    {Part::ArmRadar, {.mass = 0.005f}},
    {Part::ZizeRepair, {.mass = 0.02f}},
    {Part::ZizeEngine, {.Control = 10, .Inerc = -10, .Speed = 5, .LEVELSPEED = 0.1f}},
    {Part::ZizeBlade, {.Inerc = 7, .mass = 0.3f}},
    {Part::ColSafe, {.Inerc = 1, .mass = 0.03f}},
    {Part::ColArmor, {.Inerc = 2, .mass = 0.05f}},
    {Part::Kmz1, {.Inerc = 5, .mass = 0.2f}},
});

struct PaintChange {
    int car;
    int paint;
    CarStats change;
};

// A row counts only when both car and paint match. Razudu in paint 2 goes from 120 to 140 HP and
// from 0.24 to 0.3 mass.
constexpr auto paintChanges = std::to_array<PaintChange>({
    {Razudu, 2, {.HP = 20, .Inerc = 5, .Taran = 0.03f, .mass = 0.06f}},
    {Razudu, 4, {.HP = -20}},
    {Razudu, 7, {.HP = -25}},
    {Rozedor, 2, {.mass = 0.022f}},
    {Rozedor, 3, {.HP = -10, .Speed = 5}},
    {Rozedor, 4, {.HP = -30}},
    {Vrell, 0, {.HP = -10, .mass = -0.009f}},
    {Vrell, 3, {.mass = 0.018f}},
    {Vrell, 4, {.mass = 0.018f}},
    {Vrell, 5, {.mass = 0.018f}},
    {Vrell, 6, {.mass = 0.036f}},
    {Vrell, 7, {.HP = -20}},
    {Zize, 1, {.mass = 0.1f}},
    {Zize, 3, {.mass = 0.1f}},
    {Zize, 6, {.HP = -20, .mass = -0.1f}},
    {Zize, 7, {.Taran = 0.06f, .mass = 0.2f}},
    {Tanker, 5, {.mass = -0.05f}},
});

// CarTurn is not added: it comes from the base row alone, and a change that named it would have no
// effect.
void add(CarStats& stats, const CarStats& change) {
    stats.HP += change.HP;
    stats.Control += change.Control;
    stats.Inerc += change.Inerc;
    stats.Speed += change.Speed;
    stats.Taran += change.Taran;
    stats.mass += change.mass;
    stats.LEVELSPEED += change.LEVELSPEED;
}

} // namespace

std::optional<CarStats> drivenCarStats() {
    const auto row = std::ranges::find(baseStats, CarSelect::carnumber, &BaseRow::car);
    // A car without a base row yields nothing, so callers must check before they use the result.
    if (row == baseStats.end())
        return std::nullopt;

    CarStats stats = row->stats;
    for (const auto& [part, change] : partChanges)
        if (installed(part))
            add(stats, change);
    for (const auto& [car, paint, change] : paintChanges)
        if (wears(car, paint))
            add(stats, change);
    return stats;
}

// The values stand in the order absorption, destruction, meleeRegenCoef. ZizeBlade is asked for
// first and wins over Kmz1.
MeleeStats drivenMeleeStats() {
    if (installed(Part::ZizeBlade))
        return {0.5f, 1.3f, 0.2f};
    if (installed(Part::Kmz1))
        return {0.7f, 1.2f, installed(Part::Kmz3) || installed(Part::Kmz4) ? 0.5f : 0.3f};
    // Without a blade both factors keep their default of 1, so blows pass unchanged.
    return {.meleeRegenCoef = installed(Part::HornRegen) ? 1.f : 0.f};
}

bool armouredCar() {
    // Paint 7 on Zize counts as armour by itself, with no part fitted.
    return installed(Part::ArmArmor) || installed(Part::ColArmor) || wears(Zize, 7);
}

bool reinforcedCar() {
    // Vrell and Zize are reinforced by nature; other cars need the part.
    return installed(Part::IvKarkas) || CarSelect::carnumber == Vrell || CarSelect::carnumber == Zize;
}

// The damage code asks this before it credits meleeRegen, so other cars get nothing back from a
// blow.
bool drivingTruck() {
    return CarSelect::carnumber == Zize || CarSelect::carnumber == Tanker;
}
