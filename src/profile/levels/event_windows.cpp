#include "profile/levels/event_windows.h"

#include "engine/core/console.h"
#include "engine/device/device.h"
#include "engine/save/prefs.h"
#include "profile/latest_time.h"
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
    /// The start of the latest window won, in local hours since 1970: it closes every window up to it, whatever the
    /// clock says, and it has the year that the day of the year lacks.
    const char* latestKey;
    bool& open;
    int& timer;
    int& windowDay;
    int& windowHour;
    int& wonDay;
    int& wonHour;
};

TimedEvent airdrop() {
    return {"Airdrop", 2,        90,      "LastAirDay", "LastAirHours", "LatestAirWindow",
            AirEvent,  AirTimer, curAirD, curAirH,      AirD,           AirH};
}

TimedEvent hunt() {
    return {"Hunt",   5,        180,     "LastArmDay", "LastArmHours", "LatestArmWindow",
            ArmEvent, ArmTimer, curArmD, curArmH,      ArmD,           ArmH};
}

void update(const TimedEvent& event, const LocalTime& now) {
    if (prefs::has(event.dayKey) && prefs::has(event.hourKey)) {
        event.wonDay = prefs::readInt(event.dayKey);
        event.wonHour = prefs::readInt(event.hourKey);
    }
    const int minute = now.hour * 60 + now.minute;
    const auto covers = [&](std::int64_t startHour) {
        return startHour * minutesAnHour <= minute && minute < startHour * minutesAnHour + event.lastsMinutes;
    };
    const int startHour = now.hour - now.hour % event.everyHours;
    // A save from before the latest window was kept closes only the window of its claim stamp.
    const bool won = prefs::has(event.latestKey)
                         ? localHours(localDays(now), startHour) <= prefs::readInt(event.latestKey)
                         : event.wonDay == now.dayOfYear && covers(event.wonHour);
    const bool open = covers(startHour) && !won;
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
    const std::int64_t window = localHours(profile::nearestDay(event.windowDay, device::now()), event.windowHour);
    profile::passBeyondLatest(event.latestKey, window, window);
}

} // namespace LevelInfo
