#include "race/enemies/level_gameplay.h"

#include "engine/engine.h"
#include "profile/levels/level_info.h"
#include "race/enemies/spawn_tables.h"
#include "race/hud/dist.h"

using namespace engine;

namespace {

/// How far from the centre line things are spawned.
constexpr float roadBand = 1.3f;
constexpr float bossBand = 0.3f;

// In ticks.
constexpr int shortestWait = 50;
constexpr float bossAloneFor = 500;
constexpr float repairInterval = 1000;

/// Appends a row, and gives the table's new total.
int append(std::vector<LevelGameplay::Row>& table, Template recipe, int weight) {
    const int from = table.empty() ? 0 : table.back().ChanceMax;
    table.push_back({std::move(recipe), from, from + weight});
    return from + weight;
}

/// Null when the draw falls on a bound.
const Template* draw(const std::vector<LevelGameplay::Row>& table, int total) {
    const int roll = random::integer(0, total + 1);
    for (const LevelGameplay::Row& row : table)
        if (row.Object && row.ChanceMin < roll && roll < row.ChanceMax)
            return &row.Object;
    return nullptr;
}

/// How far the endless challenge has gone: enemies come faster with it, and pick-ups slower.
float pressure() {
    return LevelInfo::LevelNum == 1 ? static_cast<float>(LevelGameplay::SurvivalHard) : 0;
}

} // namespace

void LevelGameplay::onStart() {
    EnemyT = LevelInfo::EnemyRate;
    BonusT = LevelInfo::BonusRate;
    Cam = requireNamed("Main Camera");
    for (const TrafficRow& row : trafficOf(LevelInfo::Fraction, LevelInfo::Hard))
        MaxChance = append(EnemyCars, roster_(row.kind), row.weight);
    append(Bonuses, pickUps_.Bullets, LevelInfo::BulletChance);
    append(Bonuses, pickUps_.HP, LevelInfo::HPChance);
    MaxChanceBonus = append(Bonuses, pickUps_.Rockets, LevelInfo::RocketChance);
}

void LevelGameplay::onFrame() {
    if (LevelInfo::playing())
        countDown();

    if (enemytimer <= 0 && hardtimer <= 0) {
        if (LevelInfo::Boss.empty() || Dist::FinDist != 0)
            drawEnemy();
        else if (BossOn)
            sendEscorts();
        else
            sendBoss();
    }
    if (bonustimer <= 0)
        drawPickUp();
    if (TruckBonusTimer <= 0) {
        TruckBonusTimer = repairInterval;
        send(pickUps_.HP, roadBand, 0);
    }
}

void LevelGameplay::countDown() {
    const float ticks = time::frame() / time::step;
    enemytimer -= ticks;
    bonustimer -= ticks;
    hardtimer -= time::frame();
    SurvivalHard = LevelInfo::levelSet == setNumber::Challenge && LevelInfo::LevelNum == 1 ? Dist::FinDist : 0;
    if (LevelInfo::LevelName == levelName::FixTruck)
        TruckBonusTimer -= ticks;
}

void LevelGameplay::drawEnemy() {
    const float haste = 40 - 40 / (0.05f * pressure() + 1);
    enemytimer = random::real(shortestWait - haste, static_cast<float>(EnemyT));
    if (const Template* enemy = draw(EnemyCars, MaxChance))
        sendVehicle(*enemy, roadBand);
}

void LevelGameplay::sendBoss() {
    BossOn = true;
    enemytimer = bossAloneFor;
    if (const auto boss = bossKind(LevelInfo::Boss))
        sendVehicle(roster_(*boss), bossBand);
}

void LevelGameplay::sendEscorts() {
    enemytimer = static_cast<float>(random::integer(shortestWait, 2 * EnemyT));
    for (const EnemyKind escort : escortsOf(LevelInfo::Boss, random::integer(0, escortRolls)))
        sendVehicle(roster_(escort), roadBand);
}

void LevelGameplay::drawPickUp() {
    bonustimer = random::real(shortestWait + 10 * pressure(), static_cast<float>(BonusT));
    if (const Template* pickUp = draw(Bonuses, MaxChanceBonus))
        send(*pickUp, roadBand, 0);
}

void LevelGameplay::send(const Template& recipe, float band, float angle) const {
    spawn(recipe, {Cam->x() + spawnLine, random::real(-band, band)}, angle);
}

void LevelGameplay::sendVehicle(const Template& vehicle, float band) const {
    send(vehicle, band, -vehicle.angle);
}
