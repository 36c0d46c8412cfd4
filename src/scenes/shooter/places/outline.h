#pragma once

#include "engine/core/geometry.h"

#include <array>

namespace scenes {

/// The corners counter-clockwise, and the first one again.
constexpr std::array<engine::Vec2, 5> outlineOf(engine::Bounds box) {
    return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}, box.min}};
}

constexpr engine::Bounds grown(engine::Bounds box, float margin) {
    return {box.min - engine::Vec2{margin, margin}, box.max + engine::Vec2{margin, margin}};
}

} // namespace scenes
