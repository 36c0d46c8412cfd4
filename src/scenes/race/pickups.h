#pragma once

#include "engine/core/object.h"

namespace scenes::pickups {

/// They skid along behind the traffic at this speed, before the stage's pace: about three seconds to reach one.
constexpr float drift = 2.9f;

engine::Template ammunition();
engine::Template repair();
engine::Template rockets();

} // namespace scenes::pickups
