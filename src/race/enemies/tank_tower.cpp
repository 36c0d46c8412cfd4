/*
 * Runs a firing cycle held in a state string and a set of countdown timers. At the start the
 * level's boss is looked up in a table, whose row replaces the timing given to the constructor.
 * Each frame then serves the close-range gun, turns base and gun, runs the timers down and steps
 * the cycle. The `delay` timer both times the states and freezes the base, so the gun settles on a
 * bearing taken just before the laser came on.
 */
#include "race/enemies/tank_tower.h"

#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "race/car/car.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

/// An empty cell leaves the turret's own value.
struct BossTiming {
    const char* boss;
    float reload;
    float pause;
    std::optional<float> betweenShots;
    std::optional<int> shots;
    std::optional<float> spread;
    std::optional<float> turning;
};

// clang-format off
constexpr auto bossTimings = std::to_array<BossTiming>({
    // boss             reload pause between shots spread turning
    {bossId::Zeziz,     0.8f,  1,    0.08f,  8,    5,     3},
    {bossId::Collector, 1.2f,  1.5f, {},     {},   {},    {}},
    {bossId::Tanker,    1,     1,    {},     {},   {},    0.6f},
    {bossId::APC,       0.7f,  0.3f, 0.1f,   7,    {},    2},
    {bossId::Tank1,     1.3f,  1.1f, {},     {},   {},    {}},
    {bossId::Tank2,     1.2f,  1,    1,      2,    {},    0.8f},
    {bossId::Tank3,     1,     0.6f, {},     {},   {},    {}},
    {bossId::Tank4,     0.8f,  0.5f, {},     {},   {},    {}},
    {bossId::Event1,    0.8f,  1,    0.08f,  8,    5,     3},
    {bossId::Event2,    0.8f,  1,    0.08f,  8,    5,     3},
});
// clang-format on

constexpr float closeRange = 2.5f;
constexpr float closeRangeReload = 0.13f;

} // namespace

void TankTower::onStart() {
    Player = requireNamed("Car");
    shoot->volume = shoot2->volume = MainMenu::sound;
    // The table must be read before the magazine is filled, since a row may change the number of
    // shots.
    takeBossTiming();
    magazine = magazineСoef;
}

void TankTower::takeBossTiming() {
    const auto row = std::ranges::find(bossTimings, LevelInfo::Boss, &BossTiming::boss);
    // A boss without a row keeps the timing given to the constructor.
    if (row == bossTimings.end())
        return;
    KDСoef = row->reload;
    delayСoef = row->pause;
    magazineKDСoef = row->betweenShots.value_or(magazineKDСoef);
    magazineСoef = row->shots.value_or(magazineСoef);
    accuracy = row->spread.value_or(accuracy);
    towerSpeed = row->turning.value_or(towerSpeed);
}

void TankTower::onFrame() {
    // `aim` runs before `countDown`, so in the frame in which `delay` runs out the base is still
    // frozen and `runCycle` fires along the held bearing.
    fireAtCloseRange();
    aim();
    countDown();
    runCycle();
}

void TankTower::fireAtCloseRange() {
    // This gun ignores `Status`, so it fires during the start delay and the reload too.
    if (KD2 > 0 || distance(object().position(), Player->position()) >= closeRange)
        return;
    spawn(bullet2, Spawner2->position(), Tower->angle());
    KD2 = closeRangeReload;
    sparks2->play();
    shoot2->play();
}

void TankTower::aim() {
    const Vec2 toPlayer = Player->position() - object().position();
    // A zero vector has no bearing, so the base keeps its angle when it stands exactly on the
    // player.
    if (delay <= 0 && !toPlayer.isZero())
        object().setAngle(toPlayer.bearing());
    Tower->setAngle(blendAngle(Tower->angle(), object().angle(), time::frame() * towerSpeed));
}

void TankTower::countDown() {
    for (float* timer : {&magazineKD, &KD, &KD2, &delay})
        *timer -= time::frame();
    // A puff of 0.1 thins out to nothing in about 3.3 seconds.
    smoke = std::max(0.f, smoke - 0.03f * time::frame());
    Smoke->widthMultiplier = smoke;
}

void TankTower::runCycle() {
    // These are separate tests, not a chain of `else`, so one frame can pass through several
    // states. After the start delay `KD` is already below zero, and the laser comes on in that
    // same frame.
    if (Status == towerStatus::StartDelay && delay <= 0)
        Status = towerStatus::Reloading;
    if (Status == towerStatus::Reloading && KD <= 0) {
        Status = towerStatus::Aiming;
        // With a pause factor of 1 this is 1 second at a `BossHard` of 0 and 0.6 at 1.
        delay = delayСoef * (1 - 0.4f * Car::BossHard);
        laser->show();
    }
    if (Status == towerStatus::Aiming && delay <= 0)
        Status = towerStatus::Firing;
    if (Status == towerStatus::Firing && magazineKD <= 0) {
        fireShot();
        spendRound();
    }
}

void TankTower::fireShot() {
    const Vec2 muzzle = Spawner->position();
    const bool tripleGun = LevelInfo::Boss == bossId::Collector;
    // The side shots leave 0.15 above and below the muzzle, turned 4 degrees apart from the middle
    // one, and take no random spread.
    if (tripleGun)
        for (const float side : {1.f, -1.f})
            spawn(bullet, muzzle + Vec2{0, 0.15f * side}, Tower->angle() - 4 * side);
    spawn(bullet, muzzle, Tower->angle() + random::real(-accuracy, accuracy));

    if (!tripleGun && LevelInfo::Boss != bossId::APC)
        smoke = 0.1f;
    flash->play();
    sparks->play();
    shoot->play();
    laser->hide();
}

void TankTower::spendRound() {
    if (--magazine > 0) {
        // Setting both timers keeps the base still until the next shot.
        delay = magazineKD = magazineKDСoef;
        return;
    }
    Status = towerStatus::Reloading;
    // The base freezes for the first part of the reload only. With a reload factor of 0.8 and
    // `BossHard` at 0, it holds for 0.4 seconds of a 4 second reload.
    delay = 0.5f * KDСoef;
    KD = KDСoef * (5 - 4 * Car::BossHard);
    magazine = magazineСoef;
}
