#pragma once

#include "engine/device/device.h"

#include <cstdint>
#include <string_view>

// The clock pays, in fuel, a new day or a new event window, for the time it moves forward from one reading to the
// next. A reading earlier than the one before pays nothing and takes nothing, and the count goes on from it at once:
// with no clock to trust but the device's, waiting for a wrong reading to come round again would stop the game for a
// player who did nothing but set the clock right.
namespace profile {

/// A day of the year whose year was not kept, as days since 1970: the latest such day that is not after today.
std::int64_t latestDayNotAfter(int dayOfYear, const engine::LocalTime& now);

/// How far `now` lies beyond the reading kept under `key`, or 0 if it does not; then keeps `now` as the reading to
/// count on from. Without the key, `before` stands for it. The times are in any unit, within what a saved int holds.
std::int64_t forwardSince(std::string_view key, std::int64_t now, std::int64_t before);

} // namespace profile
