#pragma once

#include "race/enemies/enemy_damage.h"

namespace scenes {

/// Template angles. A vehicle is spawned turned by the opposite of its template's.
namespace bound {
constexpr float upTheRoad = 90;
constexpr float headOn = -90;
} // namespace bound

/// What every enemy and boss is built on. Vehicles point along their +y.
struct Chassis {
    engine::Picture picture;
    /// The solid part's width and length, and its centre.
    engine::Vec2 size;
    engine::Vec2 centre{};
    float mass;
    float drag;
    /// Its own speed as a share of the camera's.
    float pace;
    /// How far a hit throws it off course: 1 is up to 8 degrees for a bullet.
    float skittishness;
};

/// Gives `vehicle` its body, picture, health bar, wreck and `EnemyDamage`.
/// The chassis decides `speed`, `panik` and `rovn`; `stats` holds the rest.
EnemyDamage& buildVehicle(engine::Object& vehicle, const Chassis& chassis, EnemyStats stats);

/// Hangs an armour plate behind it.
void addPlate(engine::Object& vehicle, const Chassis& chassis, float hitPoints);

} // namespace scenes
