#include "profile/latest_time.h"

#include "engine/save/prefs.h"
#include "profile/arithmetic.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace profile {

std::int64_t nearestDay(std::int64_t dayOfYear, const LocalTime& now) {
    const std::int64_t today = localDays(now);
    const auto inYear = [&](int year) { return localDays({.year = year}) + dayOfYear - 1; };
    std::int64_t nearest = inYear(now.year);
    for (const int year : {now.year - 1, now.year + 1})
        if (const std::int64_t day = inYear(year); std::abs(day - today) < std::abs(nearest - today))
            nearest = day;
    return nearest;
}

std::int64_t passBeyondLatest(std::string_view key, std::int64_t now, std::int64_t before) {
    // A clock far beyond what the save can hold stands at its end, so that it cannot pay again and again.
    const int seen = saturate(now);
    const int latest = prefs::has(key) ? prefs::readInt(key) : saturate(before);
    prefs::writeInt(key, std::max(latest, seen));
    return std::max<std::int64_t>(std::int64_t{seen} - latest, 0);
}

} // namespace profile
