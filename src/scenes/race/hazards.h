#pragma once

#include "engine/core/object.h"

/// What lies on the road, or rolls along it, and hurts whoever touches it.
namespace scenes::hazards {

/// A fuel drum that has rolled off a truck.
engine::Template barrel();
/// One that stands where it is put.
engine::Template standingBarrel();
/// The gas cylinder that enemies drop. It blows up a second later.
engine::Template enemyBalloon();

} // namespace scenes::hazards
