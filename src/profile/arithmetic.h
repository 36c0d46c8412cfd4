#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace profile {

/// A saved game may hold any number at all, so sums on saved numbers are made wide and then stop at the ends of int.
constexpr int saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int plus(std::int64_t a, std::int64_t b) {
    return saturate(a + b);
}
constexpr int minus(std::int64_t a, std::int64_t b) {
    return saturate(a - b);
}

} // namespace profile
