/*
 * Decides what appears ahead of the camera and when. At the start it builds two weighted tables,
 * one for traffic and one for pick-ups; after that, timers run down during play, and each one that
 * reaches zero is refilled and triggers a draw. Traffic comes until the distance runs out on a
 * level with a boss, then the boss is sent once, and escorts follow. Everything is spawned through
 * send, which picks a random place across the road.
 */
#include "race/enemies/level_gameplay.h"

#include "engine/engine.h"
#include "profile/levels/level_info.h"
#include "race/enemies/spawn_tables.h"
#include "race/hud/dist.h"
#include "race/ticks.h"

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
template <class Row>
int append(std::vector<Row>& table, Row row) {
    // Each row starts where the last one ended: weights 100, 50 and 30 give 0 to 100, 100 to 150
    // and 150 to 180, and the new total is 180.
    row.ChanceMin = table.empty() ? 0 : table.back().ChanceMax;
    row.ChanceMax = row.ChanceMin + row.Chance;
    return table.emplace_back(std::move(row)).ChanceMax;
}

/// Null when the draw falls on a bound.
template <class Row>
const Template* draw(const std::vector<Row>& table, int total) {
    // With weights 100 and 50, rolls 1 to 99 pick the first row and 101 to 149 the second, while
    // 0, 100 and 150 pick nothing. A row with an empty template is passed over too.
    const int roll = random::integer(0, total + 1);
    for (const Row& row : table)
        if (row.Object && row.ChanceMin < roll && roll < row.ChanceMax)
            return &row.Object;
    return nullptr;
}

/// How far the endless challenge has gone: enemies come faster with it, and pick-ups slower.
float pressure() {
    // Checking the number alone is enough, because SurvivalHard is held at 0 outside the
    // challenge.
    return LevelInfo::LevelNum == 1 ? static_cast<float>(LevelGameplay::SurvivalHard) : 0;
}

} // namespace

bool LevelGameplay::endlessChallenge() {
    return LevelInfo::levelSet == setNumber::Challenge && LevelInfo::LevelNum == 1;
}

void LevelGameplay::onStart() {
    EnemyT = LevelInfo::EnemyRate;
    BonusT = LevelInfo::BonusRate;
    Cam = requireNamed("Main Camera");
    // Only saves reallocation while the table grows; it does not limit the rows.
    EnemyCars.reserve(EnemyCars_enemies);
    for (const TrafficRow& row : trafficOf(LevelInfo::Fraction, LevelInfo::Hard)) {
        const Template vehicle = roster_(row.kind);
        // Ends up as the last row's upper bound. If no traffic fits the level it stays 0, and
        // draws find nothing.
        MaxChance = append(EnemyCars, {{vehicle.name, vehicle, row.weight}, row.fromHard});
    }
    Bonuses.reserve(Bonuses_col);
    append(Bonuses, {"Bullets", pickUps_.Bullets, LevelInfo::BulletChance});
    append(Bonuses, {"HP", pickUps_.HP, LevelInfo::HPChance});
    MaxChanceBonus = append(Bonuses, {"Rockets", pickUps_.Rockets, LevelInfo::RocketChance});
}

void LevelGameplay::onFrame() {
    if (LevelInfo::playing())
        countDown();

    // The hard timer holds back traffic, the boss and escorts alike, but not pick-ups.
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
    enemytimer -= frameTicks();
    bonustimer -= frameTicks();
    hardtimer -= time::frame();
    SurvivalHard = endlessChallenge() ? Dist::FinDist : 0;
    // Repairs are counted down on this level only; 1000 ticks put 20 seconds between them.
    if (LevelInfo::LevelName == levelName::FixTruck)
        TruckBonusTimer -= frameTicks();
}

void LevelGameplay::drawEnemy() {
    // Shortens the least wait, quickly at first and then ever more slowly. A pressure of 0 gives 0
    // and 20 gives 20, so the wait starts from 30 ticks; haste stays below 40, which keeps that
    // bound above 10.
    const float haste = 40 - 40 / (0.05f * pressure() + 1);
    // Refilled before the draw, so a draw that finds nothing still costs a full wait.
    enemytimer = random::real(shortestWait - haste, static_cast<float>(EnemyT));
    if (const Template* enemy = draw(EnemyCars, MaxChance))
        sendVehicle(*enemy, roadBand);
}

void LevelGameplay::sendBoss() {
    // Set even if the name has no boss in the table; without it this branch would run again at
    // every refill.
    BossOn = true;
    enemytimer = bossAloneFor;
    if (const auto boss = bossKind(LevelInfo::Boss))
        sendVehicle(roster_(*boss), bossBand);
}

void LevelGameplay::sendEscorts() {
    // The upper bound is twice that of traffic, so escorts tend to come less often.
    enemytimer = static_cast<float>(random::integer(shortestWait, 2 * EnemyT));
    for (const EnemyKind escort : escortsOf(LevelInfo::Boss, random::integer(0, escortRolls)))
        sendVehicle(roster_(escort), roadBand);
}

void LevelGameplay::drawPickUp() {
    // Pressure raises the least wait only: at 10 it is 150 ticks instead of 50.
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
