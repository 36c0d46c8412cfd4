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
    /// The same start in universal minutes, so that a window won stays won while the time zone changes under it.
    const char* wonMinuteKey;
    bool& open;
    int& timer;
    int& windowDay;
    int& windowHour;
    int& wonDay;
    int& wonHour;
};

TimedEvent airdrop() {
    return {
        "Airdrop", 2,       90,   "LastAirDay", "LastAirHours", "LatestAirWindow", "WonAirMinute", AirEvent, AirTimer,
        curAirD,   curAirH, AirD, AirH};
}

TimedEvent hunt() {
    return {"Hunt",  5,       180,  "LastArmDay", "LastArmHours", "LatestArmWindow", "WonArmMinute", ArmEvent, ArmTimer,
            curArmD, curArmH, ArmD, ArmH};
}

int minuteOfDay(const LocalTime& now) {
    return now.hour * minutesAnHour + now.minute;
}

/// Whether the local hour lies in the window that starts then.
bool covers(const TimedEvent& event, const LocalTime& now, std::int64_t startHour) {
    const int minute = minuteOfDay(now);
    return startHour * minutesAnHour <= minute && minute < startHour * minutesAnHour + event.lastsMinutes;
}

/// Each window won closes itself only, so that a clock once set ahead closes nothing once it is set right.
bool won(const TimedEvent& event, const LocalTime& now, int startHour) {
    if (prefs::has(event.wonMinuteKey)) {
        const std::int64_t since = utcMinutes(now) - prefs::readInt(event.wonMinuteKey);
        if (since >= 0 && since < event.lastsMinutes)
            return true;
    }
    if (prefs::has(event.wonWindowKey))
        return prefs::readInt(event.wonWindowKey) == localHours(localDays(now), startHour);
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
    const bool open = covers(event, now, startHour) && !won(event, now, startHour);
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
    prefs::writeInt(event.wonMinuteKey, profile::saturate(utcMinutes(day, event.windowHour, 0, now.utcOffsetMinutes)));
}

} // namespace LevelInfo
