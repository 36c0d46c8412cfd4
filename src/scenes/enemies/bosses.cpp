/*
 * Builds bosses and roaming tanks from one table, where a row gives the hull, its strength, its
 * turret and any extras. `boss` and `roamingTank` both wrap `build` in a template and differ in
 * name, pace and the `Straggler`. `build` makes the vehicle first, then hangs the rest on it at
 * places worked out from the hull's size, so a longer hull moves its bar, drums and tail gun by
 * itself. Names count as well as numbers: `addTurret` looks for "Boss" in the vehicle's.
 */
#include "scenes/enemies/bosses.h"

#include "engine/engine.h"
#include "race/enemies/enemy_barrel_spawner.h"
#include "race/enemies/straggler.h"
#include "race/enemies/tank_tower.h"
#include "race/road/movers.h"
#include "scenes/effects/effects.h"
#include "scenes/enemies/enemy_shots.h"
#include "scenes/enemies/fittings.h"
#include "scenes/enemies/vehicle.h"
#include "scenes/kit/style.h"

#include <algorithm>

using namespace engine;

namespace scenes {
namespace {

using enum EnemyKind;
using enemyShots::FiredFrom;

// Picks three things together: the round in `shotOf`, the sound in `reportOf` and the size of the
// flash in `addTurret`. The first two fall back to bullets, so a new kind needs its own case in
// both.
enum class Gun { Bullets, Rockets, Shells };

struct Turret {
    const char* picture;
    /// How far behind the hull's centre it stands, and from there to the muzzle.
    float setBack;
    float barrel;
    Gun gun;
    /// What the boss's own timing leaves open.
    TowerTiming timing{};
};

struct BossRow {
    EnemyKind kind;
    const char* name;
    const char* picture;
    Vec2 size;
    float HP;
    int money;
    // Strength of the plate; 0 is no plate. A plated boss also has its bar further back.
    float plate;
    /// Seconds between the drums that it drops; 0 is never.
    float drums;
    /// Rounds in a burst of its tail gun; 0 is no gun.
    int tailGun;
    Turret turret;
};

// Three rounds 0.2 seconds apart with a spread of 1 and double turning speed is `salvo(3, 0.2f, 1,
// 2)`. Rows that give no salvo keep the defaults of `TowerTiming`.
constexpr TowerTiming salvo(int shots, float secondsApart, float spread, float turning = 1) {
    return {.magazineKDСoef = secondsApart, .magazineСoef = shots, .accuracy = spread, .towerSpeed = turning};
}

// The tanker is a "Truck": its own name holds "Tank", and it would count as one.
// clang-format off
constexpr auto bosses = std::to_array<BossRow>({
    // kind               name                     picture           size             HP money plate drums tail  turret        back   barrel
    {BossZeziz,           "Boss Zeziz",            "zeziz",          {0.72f, 1.46f},  220,  80,  0, 0,    0, {"twin",       0.2f,  0.4f,  Gun::Bullets}},
    {BossCollector,       "Boss Collector",        "collector",      {0.68f, 1.46f},  300, 120, 30, 0,    0, {"triple",     0.2f,  0.38f, Gun::Bullets, salvo(3, 0.2f, 1, 2)}},
    {BossTanker,          "Boss Truck",            "tanker",         {0.68f, 2.06f},  320, 160,  0, 5,    0, {"rockets",    0.3f,  0.3f,  Gun::Rockets, salvo(3, 0.25f, 5)}},
    {BossAPC,             "Boss APC",              "apc",            {0.74f, 1.66f},  460, 200, 40, 0,    0, {"autocannon", 0.17f, 0.5f,  Gun::Bullets, salvo(7, 0.1f, 3)}},
    {БоссТанк1,           "Boss Tank 1",           "tank1",          {0.78f, 1.3f},   600, 240,  0, 0,    2, {"tank1",      0,     0.55f, Gun::Shells,  salvo(1, 0, 3, 1.5f)}},
    {БоссТанк2,           "Boss Tank 2",           "tank2",          {0.84f, 1.44f},  800, 300,  0, 0,    3, {"tank2",      0,     0.63f, Gun::Shells,  salvo(2, 1, 8)}},
    {БоссТанк3,           "Boss Tank 3",           "tank3",          {0.9f,  1.56f}, 1050, 380, 60, 0,    3, {"tank3",      0,     0.73f, Gun::Shells,  salvo(2, 0.5f, 9, 2.5f)}},
    {БоссТанк4,           "Boss Tank 4",           "tank4",          {0.98f, 1.7f},  1400, 500, 80, 6,    3, {"tank4",      0,     0.75f, Gun::Shells,  salvo(2, 0.35f, 9, 3)}},
    {BossCollectorEvent1, "Boss Collector Gilt",   "collector_gold", {0.78f, 1.5f},   380, 180, 30, 0,    0, {"gatling",    0.2f,  0.41f, Gun::Bullets}},
    {BossCollectorEvent2, "Boss Collector Winter", "collector_snow", {0.8f,  1.54f},  420, 200,  0, 3.5f, 0, {"quad",       0.2f,  0.38f, Gun::Bullets}},
});
// clang-format on

const BossRow& rowOf(EnemyKind kind) {
    // The kind must have a row: the search result is used without a check for the end of the
    // table.
    return *std::ranges::find(bosses, kind, &BossRow::kind);
}

Picture hullPicture(const BossRow& row) {
    return std::string("enemies/bosses/") + row.picture;
}

Picture turretPicture(const BossRow& row) {
    return std::string("enemies/turrets/") + row.turret.picture;
}

// A boss holds its origin just below the HUD, so the hull hangs back from there, to be seen whole.
Chassis chassisOf(const BossRow& row, float pace) {
    // The nose comes 0.05 ahead of the origin. A hull 1.7 long is centred at 0.05 - 0.85 = -0.8.
    return {.picture = hullPicture(row),
            .size = row.size,
            .centre = {0, 0.05f - row.size.y / 2},
            .mass = 5,
            .drag = 2,
            .pace = pace,
            .skittishness = 0.012f};
}

Object& addLaser(Object& muzzle) {
    // The difference of the two orders lifts the beam from among the vehicles to the layer of the
    // shots. It stays hidden until the tower, which receives it, shows it.
    Object& laser = muzzle.addChild("Laser").setOrder(order::shots - order::actors).hide();
    // The pivot at the middle of the lower edge makes the beam start at the muzzle; a centred one
    // would reach 4 units back through the tank as well.
    laser.add<Sprite>("enemies/gear/laser", Vec2{0.09f, 8}).pivot = {0.5f, 0};
    laser.add<Sprite>("effects/glow", Vec2{0.3f, 0.3f}, palette::bad).blend = Blend::Additive;
    return laser;
}

Template shotOf(Gun gun) {
    return gun == Gun::Shells    ? enemyShots::shell()
           : gun == Gun::Rockets ? enemyShots::rocket(FiredFrom::Turret)
                                 : enemyShots::bullet(FiredFrom::Turret);
}

Clip reportOf(Gun gun) {
    return gun == Gun::Shells ? "race/cannon" : gun == Gun::Rockets ? "race/zap" : "race/enemy_gun";
}

void addTurret(Object& vehicle, const Chassis& chassis, const BossRow& row) {
    constexpr float facingBack = 180;
    // Effects count their direction from +x, while the barrel runs along the tower's +y.
    constexpr float alongBarrel = 90;
    const Turret& turret = row.turret;
    // The turning point is measured from the hull's centre, not from the vehicle's origin near the
    // nose.
    const Vec2 ring = chassis.centre - Vec2{0, turret.setBack};

    Object& tower = vehicle.addChild("Tower", ring, facingBack).setOrder(2);
    // Mirrored, as it mostly faces down the screen and the light comes from the left.
    tower.addChild("Gun").setLocalScale({-1, 1}).add<Sprite>(turretPicture(row));
    Object& muzzle = tower.addChild("Muzzle", {0, turret.barrel}).setOrder(1);
    // Only a boss is spared by its own shells: any other tank's must start clear of its hull.
    const float start = vehicle.nameHas("Boss") ? turret.barrel : chassis.size.length() / 2 + 0.15f;
    // A smaller gun beside the main one. It fires bullets whatever `turret.gun` is, and serves as
    // spawn point, sound source and flash holder at once.
    Object& coaxial = tower.addChild("Second muzzle", {0.09f, 0.28f}).setOrder(1);
    Trail& smoke = muzzle.add<Trail>(1.4f, 0.25f, Color::hex(0xc8c4bc, 0.3f));
    smoke.picture = "effects/glow";
    // With no width the trail is invisible, so a gun that hasn't fired leaves no smoke behind it.
    smoke.widthMultiplier = 0;
    smoke.taper = 2.5f;

    const float flash = turret.gun == Gun::Shells ? 0.9f : 0.42f;
    TowerParts parts{.Tower = tower,
                     .bullet = shotOf(turret.gun),
                     .bullet2 = enemyShots::bullet(FiredFrom::Turret),
                     .laser = addLaser(muzzle),
                     .shoot = muzzle.add<SoundSource>(reportOf(turret.gun)),
                     .shoot2 = coaxial.add<SoundSource>("race/shot"),
                     .Spawner = tower.addChild("Spawner", {0, start}),
                     .Spawner2 = coaxial,
                     .flash = muzzle.add<Particles>(effects::muzzleFlash(flash, alongBarrel)),
                     .sparks = muzzle.add<Particles>(effects::muzzleSparks(alongBarrel)),
                     .sparks2 = coaxial.add<Particles>(effects::muzzleFlash(0.25f, alongBarrel)),
                     .Smoke = smoke};
    // The base stands at the tower's place and angle but is its sibling, so it doesn't turn when
    // the tower does.
    vehicle.addChild("Turret base", ring, facingBack).add<TankTower>(turret.timing, std::move(parts));
}

/// Blasts that run from the nose to the tail. Explosions are spawned unturned, so the tail is towards -x.
Template chainOfBlasts(float length) {
    return {"Chain of blasts", [length](Object& chain) {
                constexpr int blasts = 4;
                constexpr float ticksApart = 6;
                // Each spawner's timer starts just short of this interval, by 0, 6, 12 and 18
                // ticks, so the blasts go off one after another. A repeat would take another 1000
                // ticks, and the chain is gone by then.
                constexpr float never = 1000;
                for (int i = 0; i < blasts; ++i) {
                    // For a hull 1.7 long the blasts lie at 0, -0.425, -0.85 and -1.275, and swing
                    // from side to side by turns.
                    const auto place = static_cast<float>(i);
                    chain.addChild("Blast", {-length * place / blasts, i % 2 ? -0.25f : 0.2f})
                        .add<EnemyBarrelSpawner>(
                            EnemyBarrelSpawner::Settings{.barrel = effects::largeExplosion(effects::Place::Road, 1.4f),
                                                         .DPM = never,
                                                         .timerBarrel = never - ticksApart * place,
                                                         .shoot = true,
                                                         .shot = "race/boom",
                                                         .statick = i == 0});
                }
                chain.add<move>(1.5f, 0);
                // Has to leave time for the last blast, 18 ticks in. The spawners go with the
                // chain.
                chain.destroyAfter(1);
            }};
}

void build(Object& vehicle, const BossRow& row, float pace) {
    const Chassis chassis = chassisOf(row, pace);
    // Comes first, as the lines below change the explosion and the bar that belong to the
    // `EnemyDamage` it returns.
    EnemyDamage& enemy = buildVehicle(vehicle, chassis, {.HP = row.HP, .money = row.money, .taran = 2});
    // Works out as 0.05 less the hull's length: -1.65 for the longest tank, 1.7 long. What hangs
    // behind the boss is placed from here.
    const float tail = chassis.centre.y - row.size.y / 2;
    enemy.exp = chainOfBlasts(row.size.y);
    // A plate pushes the bar 0.12 further back. With the tail at -1.65 it hangs at -1.93, and
    // without a plate it would be at -1.81.
    enemy.BAR->setLocalPosition({0, tail - (row.plate > 0 ? 0.28f : 0.16f)}).setLocalScale({0.055f, 0.017f});
    addTurret(vehicle, chassis, row);
    if (row.plate > 0)
        addPlate(vehicle, chassis, row.plate);
    if (row.drums > 0)
        fittings::dropBarrels(vehicle, {0, tail - 0.36f}, row.drums, row.drums);
    if (row.tailGun > 0) {
        vehicle.addChild("Tail gun", {0, tail}).setOrder(1).add<Sprite>("enemies/gear/tail_gun");
        // The rounds start 0.2 behind the gun's picture, clear of the tail.
        fittings::machineGun(vehicle, {0, tail - 0.2f}, {.rounds = row.tailGun, .pause = 2.2f, .sweep = 12});
    }
    // A nimble car can dodge for ever, so the last boss has to be outgunned in time.
    if (row.kind == БоссТанк4)
        fittings::barrage(vehicle, tail - 0.2f, 120);
}

} // namespace

Template boss(EnemyKind kind) {
    // The builder runs long after this function returns. Its reference stays valid because the row
    // lives in the constant table and not in a local copy.
    const BossRow& row = rowOf(kind);
    return {row.name, [&row](Object& vehicle) { build(vehicle, row, 0.85f); }, bound::upTheRoad};
}

void preloadBoss(EnemyKind kind) {
    // Uses the same functions for picture names as the building code, so what is loaded here is
    // what the boss will show.
    preloadPictures(hullPicture(rowOf(kind)).name());
    preloadPictures(turretPicture(rowOf(kind)).name());
}

// The name holds no "Boss", which is what makes `addTurret` start the shells outside the hull.
Template roamingTank(EnemyKind model) {
    return {"Roaming tank",
            [&row = rowOf(model)](Object& vehicle) {
                // The same build as for a boss at a slightly higher pace, so the model's plate,
                // drums, tail gun and, on the fourth tank, barrage come along too.
                build(vehicle, row, 0.93f);
                vehicle.add<Straggler>();
            },
            bound::upTheRoad};
}

} // namespace scenes
