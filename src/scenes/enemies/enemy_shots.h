#pragma once

#include "engine/core/object.h"

/// What enemies fire. Each is carried along with the camera, so that on the screen it flies the way it was aimed.
namespace scenes::enemyShots {

enum class FiredFrom {
    /// A fixed gun, which fires along its -y from clear of its vehicle.
    Mount,
    /// A turret, which fires along its +y over its own hull.
    Turret,
};

engine::Template bullet(FiredFrom gun);
engine::Template rocket(FiredFrom gun);
/// From a turret.
engine::Template shell();
/// One puff of a flame-thrower, from a mount.
engine::Template flame();

} // namespace scenes::enemyShots
