#include "profile/clock_steps.h"

#include "engine/save/prefs.h"
#include "profile/arithmetic.h"

#include <algorithm>
#include <chrono>

using namespace engine;

namespace profile {

namespace {

constexpr int lastDayOfYear = 366;
/// Day 366 comes round at least once in eight years, even across a century that is not a leap year.
constexpr int yearsToLookBack = 8;

int daysIn(int year) {
    return std::chrono::year(year).is_leap() ? lastDayOfYear : lastDayOfYear - 1;
}

} // namespace

std::int64_t latestDayNotAfter(int dayOfYear, const LocalTime& now) {
    const std::int64_t today = localDays(now);
    const auto inYear = [&](int year) { return localDays({.year = year}) + dayOfYear - 1; };
    if (dayOfYear < 1 || dayOfYear > lastDayOfYear)
        return std::min(today, inYear(now.year)); // No day of any year; it counts as no later than today.
    for (int year = now.year; year > now.year - yearsToLookBack; --year)
        if (dayOfYear <= daysIn(year) && inYear(year) <= today)
            return inYear(year);
    return today;
}

std::int64_t stepSince(std::string_view key, std::int64_t now, std::int64_t before) {
    // A clock beyond what the save can hold stands at its end, and counts on from where it is once it is set right.
    const int reading = saturate(now);
    const int kept = prefs::has(key) ? prefs::readInt(key) : saturate(before);
    prefs::writeInt(key, reading);
    return std::int64_t{reading} - kept;
}

} // namespace profile
