/*
 * Hangs the endless mode's dangers on the camera, with a group of droppers for each mode. The
 * first group starts active and the others off, and `UnlimGameplay` receives them all in order of
 * mode.
 */
#include "scenes/enemies/endless_challenge.h"

#include "engine/engine.h"
#include "race/enemies/enemy_barrel_spawner.h"
#include "race/enemies/level_gameplay.h"
#include "race/enemies/unlim_gameplay.h"
#include "race/helpers/shaking.h"
#include "race/ticks.h"
#include "scenes/enemies/bosses.h"
#include "scenes/enemies/enemy_shots.h"
#include "scenes/race/hazards.h"

using namespace engine;

namespace scenes {
namespace {

/// Drops things on the spawn line, from the end of a long arm that sweeps to and fro across the road.
void addSweeper(Object& group, Template dropped, float everySeconds) {
    constexpr float arm = 20;
    // The pivot stands one arm's length short of the spawn line, so the far end lies right on it.
    // On an arm this long a turn of one degree shifts the drop by about 0.35 units, almost
    // straight across the road.
    Object& pivot = group.addChild("Sweeper", {LevelGameplay::spawnLine - arm, 0});
    pivot.add<shaking>(2.6f, 3, 8);
    pivot.addChild("Drop", {arm, 0}, -90)
        .add<EnemyBarrelSpawner>(
            EnemyBarrelSpawner::Settings{.barrel = std::move(dropped), .DPM = ticks(everySeconds)});
}

} // namespace

void addEndlessChallenge(Object& camera) {
    constexpr EnemyKind tank = EnemyKind::БоссТанк1;
    // Loads the tank's pictures now, before the last group can drop one.
    preloadBoss(tank);
    const Template rocket = enemyShots::rocket(enemyShots::FiredFrom::Mount);

    Object& challenge = camera.addChild("Endless challenge");
    UnlimGameplay::Groups groups;
    for (std::size_t i = 0; i < groups.size(); ++i)
        groups[i] = challenge.addChild("Mode " + std::to_string(i + 1)).setActive(i == 0);

    addSweeper(*groups[0], hazards::standingBarrel(), 12);
    addSweeper(*groups[1], hazards::standingBarrel(), 8.3f);
    addSweeper(*groups[2], hazards::barrel(), 7.7f);
    addSweeper(*groups[3], rocket, 7.9f);
    addSweeper(*groups[4], rocket, 3.1f);
    // A second sweeper with its own period, so the balloons and the rockets fall out of step.
    addSweeper(*groups[4], hazards::enemyBalloon(), 4.3f);
    addSweeper(*groups[5], roamingTank(tank), 14);
    addSweeper(*groups[5], hazards::standingBarrel(), 3.7f);
    challenge.add<UnlimGameplay>(groups);
}

} // namespace scenes
