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
/// The one that the player throws ahead.
engine::Template balloon();

// These are thrown along their own +y.

enum class Range { Near, Far };
engine::Template caltrop(Range range);
engine::Template mine(Range range);

} // namespace scenes::hazards
