/*
 * Adds up frame ticks and, when the interval is reached, drops one copy of the template and plays
 * the chosen sounds. In static mode it drops once at the start and removes itself.
 */
#include "race/enemies/enemy_barrel_spawner.h"

#include "engine/engine.h"
#include "race/race_sound.h"
#include "race/ticks.h"

using namespace engine;

void EnemyBarrelSpawner::onStart() {
    Cam = requireNamed("Main Camera");
    if (settings_.statick) {
        drop();
        remove();
    }
}

void EnemyBarrelSpawner::onFrame() {
    settings_.timerBarrel += frameTicks();
    if (settings_.timerBarrel < settings_.DPM)
        return;
    // Starts again from zero, so ticks beyond the interval are not carried into the next wait.
    settings_.timerBarrel = 0;
    drop();
    if (settings_.shoot)
        playAtCamera(settings_.shot, *Cam);
    if (settings_.rocket)
        playAtCamera(settings_.zap, *Cam);
}

void EnemyBarrelSpawner::drop() const {
    spawn(settings_.barrel, object().position(), object().angle());
}
