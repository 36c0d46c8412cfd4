#pragma once

#include "engine/core/color.h"

#include <algorithm>

/// Green for a whole share of health, yellow for half, red for none.
constexpr engine::Color healthColor(float share) {
    return {std::min(2 - 2 * share, 1.f), std::min(2 * share, 1.f), 0};
}
