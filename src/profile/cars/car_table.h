#pragma once

#include <array>

/// The values of `CarSelect::carnumber`. Car 6 is in the tables, but no screen offers it.
namespace carNumber {
constexpr int Razudu = 1, Rozedor = 2, Zeziz = 3, Vrell = 4, Zize = 5, Strm = 6, Zuvudo = 7, HotRod = 8, Collector = 13,
              Tanker = 14;
}

/// The cells of a car's tuning catalogue: the standard finish, paints 1 to 7, and then up to four parts.
constexpr int lastPaint = 7;
constexpr int firstPartSlot = 8;
constexpr int catalogueSlots = 12;

/// What never changes about a car.
struct CarFacts {
    int number;
    /// Begins the keys of its stats and enhancement.
    const char* prefix;
    /// Begins the keys of its paints.
    const char* Prefix;
    const char* expKey;
    /// The fuel that a start costs, as the player sees it.
    int Petrol;
    /// Prices in money, by catalogue slot.
    std::array<int, catalogueSlots> p;
    /// The experience that its parts ask for, from `firstPartSlot` on.
    std::array<int, catalogueSlots - firstPartSlot> exp;
};

// clang-format off
inline constexpr auto carTable = std::to_array<CarFacts>({
    { 1, "iv",   "Iv",   "ivexp",   12, {0,  100,  280,  300,  250,  270,  320,  400,  300,  500, 1200},        { 150,  800,  1500}},
    { 2, "hot",  "Hot",  "hotexp",  11, {0,  350, 1000,  770,  970, 1100,  950, 1200,  500,  900, 1900},        { 175,  950,  1700}},
    { 3, "arm",  "Arm",  "armexp",  15, {0,  400,  880,  750,  800,  800, 1250, 1300, 1200, 1500, 2300},        { 600, 1750,  3000}},
    { 4, "vrel", "Vrel", "vrelexp", 10, {0,  570,  760, 1200, 1100, 1300, 1280, 1500, 2200, 2500, 3500,  7900}, { 900, 2000,  4000,  9500}},
    { 5, "zize", "Zize", "krazexp", 20, {0,  900, 1300, 1200, 1100, 1500, 1300, 2000, 2000, 3900, 4500,  8000}, {1000, 2500,  4500,  8000}},
    { 6, "strm", "Strm", "strmexp", 20, {0, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 2000, 3000, 4000,  5000}, {1000, 2500,  4500,  8000}},
    { 7, "horn", "Horn", "hornexp", 13, {0, 1400, 1600, 2000, 1500, 2000, 2500, 3000, 2400, 3000, 4500, 12000}, {2000, 4500, 10000, 15000}},
    { 8, "rod",  "Rod",  "rodexp",  12, {0, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 3000, 4200, 4800,  5000}, {1000, 2500,  4500,  8000}},
    {13, "col",  "Col",  "colexp",  18, {0, 1500, 2700, 2600, 2800, 2000, 2000, 3500, 1000, 5000, 5700, 12000}, { 700, 2500,  5000, 10000}},
    {14, "kmz",  "Kmz",  "kmzexp",  20, {0, 1500, 2700, 2600, 2800, 2000, 2000, 3500, 3000, 4800, 5000,  9000}, {1200, 3400,  5000, 10000}},
});

enum class Part {
    IvBK, IvKarkas, IvBullets,
    HotNitro, HotMinigun, HotSport,
    ArmArmor, ArmTaran, ArmRadar,
    VrelMiniLenta, VrelMaxLenta, VrelAngle, VrelMinigun,
    ZizeRepair, ZizeEngine, ZizeLaser, ZizeBlade,
    HornThorns, HornNozzle, HornDoorguns, HornRegen,
    RodDragon, RodHeatAccumulator, RodRadiator, RodBumper,
    ColSafe, ColArmor, ColLoopholes, ColTargeting,
    Kmz1, Kmz2, Kmz3, Kmz4,
};

struct PartFacts {
    const char* key;
    int car;
    int slot;
};

/// In the order of `Part`.
inline constexpr auto partTable = std::to_array<PartFacts>({
    {"IvBK", 1, 8},          {"IvKarkas", 1, 9},           {"IvBullets", 1, 10},
    {"HotNitro", 2, 8},      {"HotMinigun", 2, 9},         {"HotSport", 2, 10},
    {"ArmArmor", 3, 8},      {"ArmTaran", 3, 9},           {"ArmRadar", 3, 10},
    {"VrelMiniLenta", 4, 8}, {"VrelMaxLenta", 4, 9},       {"VrelAngle", 4, 10},     {"VrelMinigun", 4, 11},
    {"ZizeRepair", 5, 8},    {"ZizeEngine", 5, 9},         {"ZizeLaser", 5, 10},     {"ZizeBlade", 5, 11},
    {"HornThorns", 7, 8},    {"HornNozzle", 7, 9},         {"HornDoorguns", 7, 10},  {"HornRegen", 7, 11},
    {"RodDragon", 8, 8},     {"RodHeatAccumulator", 8, 9}, {"RodRadiator", 8, 10},   {"RodBumper", 8, 11},
    {"ColSafe", 13, 8},      {"ColArmor", 13, 9},          {"ColLoopholes", 13, 10}, {"ColTargeting", 13, 11},
    {"Kmz1", 14, 8},         {"Kmz2", 14, 9},              {"Kmz3", 14, 10},         {"Kmz4", 14, 11},
});
// clang-format on

constexpr const PartFacts& factsOf(Part part) {
    return partTable[static_cast<int>(part)];
}
