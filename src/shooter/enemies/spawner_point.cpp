/*
 * Brings up enemies one at a time: first the delay runs out, then each spawn starts the timer for
 * the next, until limit reaches 0.
 */
#include "shooter/enemies/spawner_point.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

using namespace engine;

namespace {

constexpr int rareChance = 2;
/// Keeps two enemies from coming up on the very same spot.
constexpr float scatter = 0.1f;

} // namespace

void SpawnerPoint::onFrame() {
    // Holding here freezes both clocks, so a full brood delays the next enemy by a whole
    // spawn_time.
    if (trigger || crowded())
        return;
    if (delay > 0) {
        delay -= time::frame();
    } else if (timer > 0) {
        timer -= time::frame();
    } else if (limit > 0) {
        Spawn();
        timer = spawn_time;
        --limit;
    }
}

bool SpawnerPoint::crowded() {
    // References to destroyed enemies turn empty and are dropped before counting. A maxAlive of 0
    // means no cap.
    std::erase_if(brood_, [](const Ref<Object>& enemy) { return !enemy; });
    return maxAlive > 0 && std::ssize(brood_) >= maxAlive;
}

void SpawnerPoint::Spawn() {
    const Template& kind = random::integer(0, 100) < rareChance ? EnemyArm : Enemy;
    const Vec2 offset{random::real(-scatter, scatter), random::real(-scatter, scatter)};
    brood_.emplace_back(spawn(kind, object().position() + offset, object().angle()));
}
