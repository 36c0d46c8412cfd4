/*
 * Turns an enemy kind into a template that builds the whole vehicle. `enemy` looks the kind up in
 * the `enemies` table; a kind with no row goes to the boss code instead. When the template is
 * used, `build` makes the chassis and `EnemyDamage` from the row, then `fit` adds the weapon or
 * lamps its gear names, and last come the plate, signs and lane warnings. The words in a row's
 * name matter too: "Taran" and "Down" choose the warning, and "Taran" also the template's angle.
 */
#include "scenes/enemies/roster.h"

#include "profile/levels/level_info.h"
#include "race/enemies/straggler.h"
#include "race/road/movers.h"
#include "scenes/enemies/bosses.h"
#include "scenes/enemies/fittings.h"
#include "scenes/enemies/vehicle.h"

#include <algorithm>

using namespace engine;

namespace scenes {
namespace {

using enum EnemyKind;

// Picks a case in `fit`, except that `Horn` fits nothing there and only gives a ram's warning its
// sound.
enum class Gear {
    None,
    /// A drum now and then; from two racks in turn; and a whole trail of them.
    Drum,
    DrumRacks,
    DrumTrail,
    GasBottles,
    RearGun,
    FrontGuns,
    Rockets,
    Flames,
    PoliceLights,
    Horn,
};

struct EnemyRow {
    EnemyKind kind;
    /// Its words decide how it drives: see `EnemyDamage`.
    const char* name;
    const char* picture;
    Vec2 size;
    float mass;
    // A share of the camera's speed: at 0.8 a car slips back down the screen by a fifth of that
    // speed, at 1.14 it gains on the camera, and a ram coming the other way at 0.2 closes at 1.2.
    float pace;
    float HP;
    int money;
    Gear gear;
    // Hit points of the armour plate behind the tail; 0 leaves the plate out.
    float plate = 0;
    // Above 0 the vehicle also gets a rage sign.
    float taran = 0;
};

// An overtaker is heavy so that the shove it starts with only brings it up to the camera's speed.
// clang-format off
constexpr auto enemies = std::to_array<EnemyRow>({
    // kind            name                       picture              size            mass  pace   HP  money gear          plate taran
    {ОбычныйЗеленый,   "Trash Green",             "green",             {0.45f, 0.95f}, 0.3f, 0.8f,   10,  3, Gear::Drum},
    {ОбычныйПустынный, "Trash Desert",            "desert",            {0.45f, 0.98f}, 0.3f, 0.8f,   10,  3, Gear::Drum},
    {ОбычныйСнежный,   "Trash Snow",              "snow",              {0.45f, 0.85f}, 0.3f, 0.81f,  10,  3, Gear::Drum},
    {ОбычныйДикий,     "TrashCrazy Savage",       "savage",            {0.5f,  0.95f}, 0.3f, 0.79f,  12,  3, Gear::None,          0, 2.2f},
    {ОбычныйЧерный,    "Trash Black",             "black",             {0.48f, 1.05f}, 0.3f, 0.8f,   14,  5, Gear::None,          0, 1.5f},

    {ТаранКрасный,     "Taran Red",               "ram_red",           {0.5f,  1.02f}, 0.3f, 0.2f,    8,  3, Gear::Horn},
    {ТаранПустынный,   "Taran Desert",            "ram_desert",        {0.5f,  1.02f}, 0.3f, 0.2f,    8,  3, Gear::Horn},
    {ТаранСнежный,     "Taran Snow",              "ram_snow",          {0.54f, 1.02f}, 0.3f, 0.18f,   8,  3, Gear::Horn},
    {ТаранПикап,       "Taran Pickup",            "ram_pickup",        {0.5f,  1.18f}, 0.4f, 0.4f,   14,  5, Gear::Horn},
    {ТаранБезСигнала,  "Taran Silent",            "ram_silent",        {0.44f, 1},     0.3f, 0.12f,   8,  2, Gear::None},
    {ТаранБезСигналаВыживание, "Taran Oncoming",  "ram_oncoming",      {0.34f, 0.96f}, 0.3f, 0.02f,   8,  2, Gear::None},

    {Полиция,          "TrashCrazy Police",       "police",            {0.46f, 1},     0.3f, 0.76f,  15,  7, Gear::PoliceLights,  0, 1.2f},
    {Безумный,         "TrashCrazy",              "crazy",             {0.56f, 0.85f}, 0.3f, 0.75f,  15,  5, Gear::None,          0, 2.4f},
    {Преследователь,   "Down TrashCrazy Pursuer", "pursuer",           {0.52f, 0.98f}, 0.7f, 1.14f,  18,  7, Gear::None,          0, 1.3f},
    {Гнида,            "Gnida",                   "louse",             {0.44f, 0.76f}, 0.3f, 0.88f,  22,  9, Gear::Rockets},

    {Пулеметчик,       "Gunner",                  "gunner",            {0.46f, 1},     0.4f, 0.87f,  20,  7, Gear::RearGun},
    {НижнийПулеметчик, "Down Gunner",             "low_gunner",        {0.5f,  0.92f}, 0.8f, 1.12f,  18,  7, Gear::FrontGuns},
    {Огнеметчик,       "Flamer",                  "flamer",            {0.48f, 1.04f}, 0.4f, 0.82f,  22,  9, Gear::Flames},
    {Броневик,         "Armoured",                "armoured",          {0.54f, 1},     0.6f, 0.87f,  30, 11, Gear::RearGun,      12},

    {Слон,             "Elephant",                "elephant",          {0.6f,  1.2f},  0.8f, 0.86f,  40, 13, Gear::DrumRacks},
    {СлонПустынный,    "Elephant Desert",         "elephant_desert",   {0.62f, 1.2f},  0.8f, 0.86f,  45, 16, Gear::DrumRacks},
    {СлонСнежный,      "Elephant Snow",           "elephant_snow",     {0.64f, 1.2f},  0.9f, 0.86f,  50, 18, Gear::DrumRacks},
    {Бронеслон,        "Hard Elephant Armoured",  "elephant_armoured", {0.64f, 1.22f}, 1.1f, 0.87f,  60, 26, Gear::Rockets,      15},

    {Грузовик,         "Hard Lorry",              "truck",             {0.6f,  1.76f}, 1.6f, 0.89f, 100, 40, Gear::DrumTrail},
    {ГрузовикСнежный,  "Hard Lorry Snow",         "truck_snow",        {0.6f,  1.76f}, 1.6f, 0.89f, 100, 40, Gear::DrumTrail},
    {ГрузовикДикий,    "Hard Lorry Savage",       "truck_savage",      {0.64f, 1.76f}, 1.6f, 0.88f,  90, 36, Gear::DrumTrail},
    {Контейнеровоз,    "Hard Container",          "container",         {0.6f,  1.98f}, 2,    0.89f, 110, 50, Gear::GasBottles},
});
// clang-format on

/// Seconds for which the heaviest vehicles have the road to themselves.
constexpr int heavyPause = 3;

/// Null for a boss.
const EnemyRow* rowOf(EnemyKind kind) {
    // The result points into the constant table, which lasts as long as the program, so templates
    // can keep the pointer.
    const auto row = std::ranges::find(enemies, kind, &EnemyRow::kind);
    return row == enemies.end() ? nullptr : &*row;
}

Picture pictureOf(const EnemyRow& row) {
    return std::string("enemies/cars/") + row.picture;
}

bool isRam(const EnemyRow& row) {
    // Matches only the start of the name. It decides `oneshoot`, the lane warning and the
    // template's angle, so renaming a row can change how it behaves.
    return std::string_view(row.name).starts_with("Taran");
}

/// The wrecked truck starts with almost nothing left, and has to live through its first few scrapes.
float blowOf(const EnemyRow& row) {
    // Read when the vehicle is built: on that level a blow of 2.4 becomes 0.48.
    return LevelInfo::LevelName == levelName::FixTruck ? row.taran / 5 : row.taran;
}

void fit(Object& vehicle, const EnemyRow& row) {
    // Whatever leaves a vehicle starts clear of it and of its plate, or the vehicle would be its first victim.
    const float tail = -row.size.y / 2 - (row.plate > 0 ? 0.12f : 0);
    const float dropLine = tail - 0.22f;
    switch (row.gear) {
    case Gear::Drum:
        return fittings::dropBarrels(vehicle, {0, dropLine}, 1.8f, 1.2f);
    case Gear::DrumRacks:
        return fittings::drumRacks(vehicle, dropLine, 1.9f);
    case Gear::DrumTrail:
        return fittings::drumRacks(vehicle, dropLine, 1.4f);
    case Gear::GasBottles:
        return fittings::dropGasBottles(vehicle, {0, dropLine - 0.1f});
    case Gear::RearGun:
        return fittings::machineGun(vehicle, {0, tail - 0.12f}, {.rounds = 7, .sweep = 16});
    case Gear::FrontGuns:
        // `tail` is negative, so 0.1 - tail lies ahead of the nose: 0.1 + 0.46 = 0.56 for a car
        // 0.92 long. The angle of 180 turns guns that would fire backwards to face ahead.
        fittings::machineGun(vehicle, {-0.09f, 0.1f - tail}, {.rounds = 2, .angle = 180});
        return fittings::machineGun(vehicle, {0.09f, 0.1f - tail}, {.rounds = 2, .angle = 180});
    case Gear::Rockets:
        return fittings::rocketTube(vehicle, {0, tail}, 2.2f);
    case Gear::Flames:
        return fittings::flameThrower(vehicle, {0, tail - 0.18f});
    case Gear::PoliceLights:
        return fittings::policeLights(vehicle);
    case Gear::Horn:
    case Gear::None:
        return;
    }
}

void build(Object& vehicle, const EnemyRow& row) {
    // A light vehicle is thrown further off course: mass 0.3 gives a skittishness of 0.2 / 0.3 =
    // 0.67, a lorry's 1.6 gives 0.125.
    const Chassis chassis{.picture = pictureOf(row),
                          .size = row.size,
                          .mass = row.mass,
                          .drag = 3,
                          .pace = row.pace,
                          .skittishness = 0.2f / row.mass};
    EnemyDamage& enemy = buildVehicle(
        vehicle, chassis,
        {.HP = row.HP, .money = row.money, .hardtimer = heavyPause, .taran = blowOf(row), .oneshoot = isRam(row)});
    vehicle.add<Straggler>();
    fit(vehicle, row);
    if (row.plate > 0)
        addPlate(vehicle, chassis, row.plate);
    if (row.taran > 0)
        enemy.sign = fittings::rageSign(vehicle);
    // Rams without a horn still mark their lane, but with an empty clip.
    if (isRam(row))
        enemy.alarm = fittings::ramWarning(row.gear == Gear::Horn);
    if (vehicle.nameHas("Down")) {
        // Replaces any ram warning set above. The body in `En` was put there by `buildVehicle`.
        enemy.alarm = fittings::overtakerWarning();
        vehicle.add<setpos>(*enemy.En);
    }
}

} // namespace

Template enemy(EnemyKind kind) {
    const EnemyRow* row = rowOf(kind);
    if (!row)
        return boss(kind);
    return {row->name, [row](Object& vehicle) { build(vehicle, *row); },
            isRam(*row) ? bound::headOn : bound::upTheRoad};
}

// Takes the same fork as `enemy`, so a kind added to the table is preloaded from its row with no
// further work here.
void preloadEnemy(EnemyKind kind) {
    if (const EnemyRow* row = rowOf(kind))
        preloadPictures(pictureOf(*row).name());
    else
        preloadBoss(kind);
}

} // namespace scenes
