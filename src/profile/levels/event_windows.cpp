#include "profile/levels/event_windows.h"

#include "engine/core/console.h"
#include "engine/device/device.h"
#include "engine/save/prefs.h"
#include "profile/arithmetic.h"
#include "profile/clock_steps.h"
#include "profile/levels/level_info.h"

#include <cstdint>

using namespace engine;

namespace LevelInfo {
namespace {

struct TimedEvent {
    /// As the console names it when the window opens or shuts.
    const char* name;
    int everyHours;
    int lastsMinutes;
    const char* dayKey;
    const char* hourKey;
    /// The start of the window won last, in local hours since 1970: unlike the claim stamp, it has a year.
    const char* wonWindowKey;
    bool& open;
    int& timer;
    int& windowDay;
    int& windowHour;
    int& wonDay;
    int& wonHour;
};

TimedEvent airdrop() {
    return {.name = "Airdrop",
            .everyHours = 2,
            .lastsMinutes = 90,
            .dayKey = "LastAirDay",
            .hourKey = "LastAirHours",
            .wonWindowKey = "LatestAirWindow",
            .open = AirEvent,
            .timer = AirTimer,
            .windowDay = curAirD,
            .windowHour = curAirH,
            .wonDay = AirD,
            .wonHour = AirH};
}

TimedEvent hunt() {
    return {.name = "Hunt",
            .everyHours = 5,
            .lastsMinutes = 180,
            .dayKey = "LastArmDay",
            .hourKey = "LastArmHours",
            .wonWindowKey = "LatestArmWindow",
            .open = ArmEvent,
            .timer = ArmTimer,
            .windowDay = curArmD,
            .windowHour = curArmH,
            .wonDay = ArmD,
            .wonHour = ArmH};
}

int minuteOfDay(const LocalTime& now) {
    return now.hour * minutesAnHour + now.minute;
}

/// Whether the local hour lies in the window that starts then.
bool covers(const TimedEvent& event, const LocalTime& now, std::int64_t startHour) {
    const int minute = minuteOfDay(now);
    return startHour * minutesAnHour <= minute && minute < startHour * minutesAnHour + event.lastsMinutes;
}

/// The claim stamp covers the local time on its own date: the window won is closed, by the local clock, until it ends.
bool won(const TimedEvent& event, const LocalTime& now) {
    if (prefs::has(event.wonWindowKey)) {
        const std::int64_t start = prefs::readInt(event.wonWindowKey);
        // The hour of its day, for a start before 1970 too.
        const std::int64_t hour = (start % hoursADay + hoursADay) % hoursADay;
        return (start - hour) / hoursADay == localDays(now) && covers(event, now, hour);
    }
    // A save from before the window was kept with its year has only the claim stamp.
    return event.wonDay == now.dayOfYear && covers(event, now, event.wonHour);
}

void update(const TimedEvent& event, const LocalTime& now) {
    if (prefs::has(event.dayKey) && prefs::has(event.hourKey)) {
        event.wonDay = prefs::readInt(event.dayKey);
        event.wonHour = prefs::readInt(event.hourKey);
    }
    const int minute = minuteOfDay(now);
    const int startHour = now.hour - now.hour % event.everyHours;
    const bool open = covers(event, now, startHour) && !won(event, now);
    if (open) {
        event.windowDay = now.dayOfYear;
        event.windowHour = startHour;
        event.timer = startHour * minutesAnHour + event.lastsMinutes - minute;
    }
    if (open != event.open || updateEventsOnStart) {
        tellConsole("==========================================  смена {}", event.name);
        event.timer = 0;
        event.open = open;
        LastSet = 0;
    }
}

} // namespace

void updateEventWindows() {
    const LocalTime now = device::now();
    update(airdrop(), now);
    update(hunt(), now);
    updateEventsOnStart = false;
}

void claimEventWindow(int eventLevel) {
    const TimedEvent event = eventLevel == eventLevel::Airdrop ? airdrop() : hunt();
    prefs::writeInt(event.dayKey, event.windowDay);
    prefs::writeInt(event.hourKey, event.windowHour);
    const LocalTime now = device::now();
    const std::int64_t day = profile::latestDayNotAfter(event.windowDay, now);
    prefs::writeInt(event.wonWindowKey, profile::saturate(localHours(day, event.windowHour)));
}

} // namespace LevelInfo
