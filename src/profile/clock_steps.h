#pragma once

#include "engine/device/device.h"

#include <cstdint>
#include <string_view>

// The clock's steps from one reading to the next. A step back is a step like any other: the fuel clock takes it off
// the tank, and a login day that is not the last one is another day. The count goes on from each reading at once, so
// a clock that was wrong for a while holds nothing up once it is set right.
namespace profile {

/// A day of the year whose year was not kept, as days since 1970: the latest such day that is not after today.
std::int64_t latestDayNotAfter(int dayOfYear, const engine::LocalTime& now);

/// How far `now` lies from the reading kept under `key`, back or forward; then keeps `now` as the reading to count on
/// from. Without the key, `before` stands for it. The times are in any unit, within what a saved int holds.
std::int64_t stepSince(std::string_view key, std::int64_t now, std::int64_t before);

} // namespace profile
