/*
 * Works out the recharge times and active periods of the two abilities for the car being driven. A
 * row matched by car number gives the base, fitted parts overwrite the first ability's pair, and
 * paint, `Part::Kmz2` and the cooldown stat then scale what stands. Replacing has to come before
 * scaling, or a part would wipe out the paint's factor. `Sposobnosti::onStart` takes the result
 * once and loads the car number beforehand, because the rows are compared with
 * `CarSelect::carnumber`.
 */
#include "race/abilities/ability_timing.h"

#include "profile/cars/cars.h"

using namespace carNumber;
using profile::installed;
using profile::wears;

namespace {

struct CarRow {
    int car;
    AbilityTiming timing;
};

/// The part replaces the first ability's numbers.
struct PartRow {
    Part part;
    float time1;
    int active1;
};

/// The paint multiplies the cooldowns.
struct PaintRow {
    int car;
    int paint;
    float time1;
    float time2;
};

// clang-format off
constexpr auto carRows = std::to_array<CarRow>({
    //          time1 active1 time2 active2
    {Razudu,    { 560,  301,   800,   31}},
    {Rozedor,   { 600,  201,   950,   26}},
    {Zeziz,     {1000,   21,  1400,   31}},
    {Vrell,     {1000,  100,  1500,  200}},
    {Zize,      { 400,   21,  1900,   22}},
    {Zuvudo,    { 700,   50,  1300,  230}},
    {HotRod,    { 500,   30,  3000,  401}},
    {Collector, { 700,   50,   500,  101}},
    {Tanker,    { 900,  100,  1500,  151}},
});

constexpr auto partRows = std::to_array<PartRow>({
    {Part::VrelMiniLenta,  800,  60},
    {Part::VrelMaxLenta,   500,  30},
    {Part::VrelMinigun,   2500, 300},
    {Part::RodRadiator,    400,  30},
});

constexpr auto paintRows = std::to_array<PaintRow>({
    {Razudu,    7, 1,     0.8f},
    {Rozedor,   1, 0.6f,  1},
    {Rozedor,   4, 1,     0.7f},
    {Zeziz,     4, 1.2f,  1.2f},
    {Zeziz,     6, 1.05f, 1.05f},
    {Vrell,     6, 1.5f,  1},
    {Vrell,     7, 0.9f,  0.9f},
    {Zize,      1, 0.9f,  1},
    {Zize,      2, 1.2f,  1.2f},
    {Zize,      4, 1.2f,  1.2f},
    {Zize,      5, 1.2f,  0.5f},
    {Collector, 1, 1,     1.2f},
});
// clang-format on

void stretchCooldowns(AbilityTiming& timing, float first, float second) {
    timing.time1 *= first;
    timing.time2 *= second;
}

// Works on the durations the parts have left, so Vrell's paint 6 turns the mini belt's 60 into
// 120.
void applyPaintToDurations(AbilityTiming& timing) {
    if (wears(Razudu, 6) || wears(Rozedor, 1))
        timing.active1 = 101;
    // The wait for its second scatter of mines.
    if (wears(Zeziz, 6))
        timing.active2 = 161;
    if (wears(Vrell, 6))
        timing.active1 *= 2;
    if (wears(Tanker, 5)) {
        timing.active1 -= 10;
        timing.active2 -= 15;
    }
}

} // namespace

AbilityTiming drivenAbilityTiming() {
    // A car without a row starts from the struct's defaults: cooldowns of 1000 and active periods
    // of 1.
    AbilityTiming timing;
    for (const CarRow& row : carRows)
        if (row.car == CarSelect::carnumber)
            timing = row.timing;
    // The car is not compared here, and if two of these parts are installed the later row wins.
    for (const PartRow& row : partRows) {
        if (installed(row.part)) {
            timing.time1 = row.time1;
            timing.active1 = row.active1;
        }
    }
    for (const PaintRow& row : paintRows)
        if (wears(row.car, row.paint))
            stretchCooldowns(timing, row.time1, row.time2);
    if (installed(Part::Kmz2))
        stretchCooldowns(timing, 1.1f, 1.1f);
    applyPaintToDurations(timing);

    // Divides the cooldowns and leaves the active periods alone. With paint 1 and a stat of 20,
    // Rozedor goes from 600 * 0.6 = 360 to 360 / 1.1, about 327 steps.
    const float haste = 1 + 0.005f * static_cast<float>(MainMenu::curStat[carStat::Cooldown]);
    timing.time1 /= haste;
    timing.time2 /= haste;
    return timing;
}
