#pragma once

#include "engine/core/geometry.h"

#include <array>

/// The buttons of the level screens.
namespace level_zones {

struct Zones {
    engine::Rect start;
    engine::Rect pause;
    engine::Rect pauseExit;
    /// The way back to the garage from the win and defeat screens, and the way on: the next level, or a restart.
    engine::Rect menu;
    engine::Rect onward;
    /// After a win that nothing follows.
    engine::Rect menuAlone;
    engine::Rect offer;
};

constexpr Zones race{
    .start = {0.2f, 0.45f, 0.6f, 0.15f},
    .pause = {0, 0, 0.15f, 0.1f},
    .pauseExit = {0.85f, 0, 0.15f, 0.1f},
    .menu = {0, 0.45f, 0.5f, 0.17f},
    .onward = {0.5f, 0.45f, 0.5f, 0.17f},
    .menuAlone = {0.25f, 0.45f, 0.5f, 0.17f},
    .offer = {0.53f, 0.22f, 0.42f, 0.105f},
};

constexpr Zones shooter{
    .start = {0.38f, 0.47f, 0.24f, 0.15f},
    .pause = {0.45f, 0, 0.1f, 0.1f},
    .pauseExit = {0.74f, 0, 0.1f, 0.1f},
    .menu = {0.3f, 0.46f, 0.2f, 0.2f},
    .onward = {0.5f, 0.46f, 0.2f, 0.2f},
    .menuAlone = {0.4f, 0.46f, 0.2f, 0.2f},
    .offer = {0.53f, 0.22f, 0.17f, 0.105f},
};

/// Double money and double experience, on a race's start screen.
constexpr std::array<engine::Rect, 2> boosters{{{0.21f, 0.35f, 0.25f, 0.08f}, {0.54f, 0.35f, 0.25f, 0.08f}}};

} // namespace level_zones
