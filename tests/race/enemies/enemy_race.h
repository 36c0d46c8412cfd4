#pragma once

#include "race/enemies/enemy_damage.h"
#include "race/guns/car_shoot.h"
#include "scenes/enemies/roster.h"
#include "support/race_session.h"

/// A race in which the player's gun is empty, so that an enemy loses only what the test does to it.
class EnemyRace : public RaceSession {
public:
    explicit EnemyRace(const engine::SavedValues& save = {}, RaceChoice choice = {}) : RaceSession(save, choice) {
        CarShoot::currentBK = 0;
        (*this)->wait(0.5);
    }

    /// Puts a vehicle on the road, already at the car's speed, and lets it start.
    EnemyDamage& send(EnemyKind kind, engine::Vec2 offset = {4, 0.8f}) {
        const engine::Template vehicle = scenes::enemy(kind);
        EnemyDamage& enemy = put(vehicle, offset, -vehicle.angle).get<EnemyDamage>();
        enemy.En->setVelocity(car().get<engine::Body>().velocity());
        (*this)->frames(1);
        return enemy;
    }

    void kill(EnemyDamage& enemy) {
        enemy.HP = 0;
        (*this)->frames(2);
    }

    /// How far ahead of the camera it is.
    float lead(const engine::Object& object) const { return object.x() - camera().x(); }
};
