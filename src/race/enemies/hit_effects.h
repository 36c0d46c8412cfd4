#pragma once

#include "engine/core/scene.h"
#include "profile/cars/cars.h"

// What enemies and their armour plates have in common when they are shot.

/// The points that the player has put into bullet damage.
inline float damagePoints() {
    return static_cast<float>(MainMenu::curStat[carStat::Damage]);
}

inline float plainBulletDamage() {
    return 1 + 0.005f * damagePoints();
}

/// Shows `effect` where `shot` has struck `target`, `ahead` units further up the road.
inline void showHit(const engine::Template& effect, const engine::Object& target, const engine::Object& shot,
                    float ahead) {
    engine::spawn(effect, shot.position() + engine::Vec2{ahead, 0}, -target.angle());
}
