#pragma once

#include "engine/core/object.h"
#include "scenes/cars/car_geometry.h"

namespace scenes {

/// The scale of the holders of the muzzle and the blade, which the car positions in fifths of a unit.
constexpr float mountScale = 0.2f;

/// Fits the player's car, whose nose is along its +y, with its two abilities and with the gear that they and its parts
/// bring: emitters, turret, saws, blade. `sideGuns` holds its door or loophole guns, hidden.
void addAbilities(engine::Object& car, const CarGeometry& geometry, engine::Object& sideGuns);

} // namespace scenes
