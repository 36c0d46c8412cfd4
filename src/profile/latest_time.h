#pragma once

#include "engine/device/device.h"

#include <cstdint>
#include <string_view>

// What the clock pays for, in fuel or in a new day, is only time beyond the latest that the game has seen. A clock set
// back pays nothing, and takes nothing, until it passes that time again, so no swing of the clock is worth a thing.
namespace profile {

/// A day of the year whose year was not kept, as days since 1970: in the year before `now`, its year or the next,
/// whichever lies nearest.
std::int64_t nearestDay(std::int64_t dayOfYear, const engine::LocalTime& now);

/// How far `now` lies beyond the latest time kept under `key`, or 0 if it does not; then keeps the later of the two.
/// Without the key, `before` stands for it. The times are in any unit, within what a saved int holds.
std::int64_t passBeyondLatest(std::string_view key, std::int64_t now, std::int64_t before);

} // namespace profile
