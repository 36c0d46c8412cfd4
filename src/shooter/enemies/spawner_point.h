#pragma once

#include "engine/core/object.h"

#include <limits>
#include <vector>

/// Lets `limit` enemies out, one at a time, once the hero has touched its trigger.
class SpawnerPoint : public engine::Behaviour {
public:
    /// The usual enemy, and the one that comes twice in a hundred.
    SpawnerPoint(engine::Template usual, engine::Template rare) : Enemy(std::move(usual)), EnemyArm(std::move(rare)) {}

    /// A `limit` that is never reached. Only for scenes without a kill target, which adds the limits up.
    static constexpr int endless = std::numeric_limits<int>::max();

    /// Left empty, there is nothing to wait for.
    engine::Ref<engine::Object> trigger;
    /// Seconds from the trigger to the first enemy, and between enemies.
    float delay = 0;
    float spawn_time = 1;
    int limit = 0;
    /// Its clock stands while this many of its enemies are alive, so an endless one cannot flood the map. 0 is no cap.
    int maxAlive = 0;

private:
    void onFrame() override;
    bool crowded();
    void Spawn();

    engine::Template Enemy;
    engine::Template EnemyArm;
    float timer = 0;
    std::vector<engine::Ref<engine::Object>> brood_;
};
