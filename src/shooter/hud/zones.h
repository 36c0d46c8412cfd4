#pragma once

#include "engine/core/geometry.h"
#include "engine/input/input.h"

#include <array>

/// The on-foot touch zones, measured from the top-left corner like every other rectangle.
namespace shooter_zones {

constexpr engine::Rect joystick{0, 0.3f, 0.5f, 0.7f};
constexpr engine::Rect fire{0.8f, 0.7f, 0.2f, 0.3f};
constexpr engine::Rect reload{0.8f, 0.5f, 0.2f, 0.2f};
/// Pistol, main gun, heavy gun.
constexpr std::array<engine::Rect, 3> slots{{
    {0.72f, 0.85f, 0.08f, 0.15f},
    {0.72f, 0.7f, 0.08f, 0.15f},
    {0.72f, 0.55f, 0.08f, 0.15f},
}};
/// It takes in the pistol's zone: the hero sets the turret down and covers it with his sidearm.
constexpr engine::Rect turret{0.7f, 0.85f, 0.1f, 0.15f};
constexpr engine::Rect mine{0.6f, 0.85f, 0.1f, 0.15f};

/// A finger on the line between two zones is in neither, but one on the edge of the screen counts.
bool holds(engine::Rect zone, const engine::Touch& touch);

} // namespace shooter_zones
