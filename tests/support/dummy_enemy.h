#pragma once

#include "race/car/car.h"
#include "scenes/enemies/vehicle.h"
#include "support/race_session.h"

/// Puts an unarmed enemy on the road, at an offset from the car. It drives at the camera's pace.
inline EnemyDamage& putDummy(const RaceSession& race, engine::Vec2 offset, float hitPoints = 1000,
                             const char* name = "Dummy") {
    const auto build = [=](engine::Object& vehicle) {
        const scenes::Chassis chassis{
            .picture = engine::Picture::solid(), .size = {0.4f, 0.8f}, .mass = 0.3f, .drag = 3, .pace = 1};
        scenes::buildVehicle(vehicle, chassis, {.HP = hitPoints}).En->setVelocity({Car::roadSpeed(), 0});
    };
    return race.put({name, build}, offset, -90).get<EnemyDamage>();
}
