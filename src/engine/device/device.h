#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The device's clock, in local time.
struct LocalTime {
    int year = 2000;
    /// 1 to 366
    int dayOfYear = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// How far local time runs ahead of universal time. Daylight saving changes it.
    int utcOffsetMinutes = 0;
};

constexpr int hoursADay = 24;
constexpr int minutesAnHour = 60;

/// Days from 1 January 1970 to the local date.
std::int64_t localDays(const LocalTime& time);
/// Hours since 1970 began, by the local clock, of an hour of a day counted as `localDays` counts it.
constexpr std::int64_t localHours(std::int64_t day, int hour) {
    return day * hoursADay + hour;
}
/// Universal minutes, as `utcMinutes` gives them, of a local day, hour and minute.
constexpr std::int64_t utcMinutes(std::int64_t day, int hour, int minute, int utcOffsetMinutes) {
    return localHours(day, hour) * minutesAnHour + minute - utcOffsetMinutes;
}
/// Whole minutes since 1970 began, in universal time: setting the local clock by a change of time zone or of
/// daylight saving leaves them as they are.
std::int64_t utcMinutes(const LocalTime& time);

namespace device {

LocalTime now();
/// A two-letter code, such as "ru".
std::string_view language();
bool networkReachable();
/// An empty link opens nothing.
void openLink(std::string_view url);
/// The game's page in its store, or nothing.
std::string_view storeLink();

} // namespace device
} // namespace engine
