#pragma once

#include "engine/core/object.h"

#include <vector>

namespace scenes {

/// The gauges and touch pads of an on-foot scene, under one object.
engine::Object& addShooterHud();

/// Where the HUD's plates and keys cover the screen, for labels in the world to keep clear of.
std::vector<engine::Rect> shooterHudPlates();

} // namespace scenes
