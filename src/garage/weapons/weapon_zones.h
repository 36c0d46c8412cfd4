#pragma once

#include "garage/zones.h"

namespace weapon_zones {

// Tabs and shop slots count from 0; the slots go row by row.

constexpr engine::Rect tab(int place) {
    return {0.05f + 0.225f * static_cast<float>(place), 0.63f, 0.225f, 0.1f};
}

constexpr engine::Rect slot(int place) {
    return garage_zones::gridTile({0, 0.3f, 0.2f, 0.082f}, 5, place);
}

constexpr engine::Rect buy{0.35f, 0.78f, 0.3f, 0.06f};
constexpr engine::Rect range{0.05f, 0.85f, 0.9f, 0.06f};

} // namespace weapon_zones
