#pragma once

#include "engine/core/object.h"

namespace scenes {

/// The gauges and touch pads of an on-foot scene, under one object.
engine::Object& addShooterHud();

} // namespace scenes
