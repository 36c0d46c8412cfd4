#include "profile/daily_tasks.h"

#include "engine/device/device.h"
#include "engine/save/prefs.h"
#include "profile/clock_steps.h"

using namespace engine;

namespace DailyTasks {
namespace {

/// Local days since 1970 of the latest garage start-up. Unlike "LastDay", it has a year.
constexpr const char* latestDayKey = "LatestLoginDay";

void setProgress(float kills) {
    DailyTaskProgress = kills;
    prefs::writeFloat("DailyTaskProgress", kills);
}

} // namespace

void setStatus(std::string status) {
    DailyStatus = std::move(status);
    prefs::writeText("DailyStatus", DailyStatus);
}

void countKill() {
    if (DailyStatus == dailyStatus::Task || DailyStatus == dailyStatus::TaskDone)
        setProgress(DailyTaskProgress + 1);
}

void resume() {
    const LocalTime now = device::now();
    const std::int64_t today = localDays(now);
    const bool stamped = prefs::has("LastDay");
    // A save from before the day was kept with its year holds only the day of the year.
    const std::int64_t before = stamped ? profile::latestDayNotAfter(prefs::readInt("LastDay"), now) : today;
    // Any date but the last one's, later or earlier, is another day.
    const bool newDay = profile::stepSince(latestDayKey, today, before) != 0;
    if (stamped && newDay) {
        DailyStatus = dailyStatus::Login;
        setProgress(0);
    } else if (stamped) {
        DailyStatus = prefs::readText("DailyStatus");
        DailyTaskProgress = prefs::readFloat("DailyTaskProgress");
    }
    prefs::writeInt("LastDay", now.dayOfYear);
    setStatus(DailyStatus);
}

} // namespace DailyTasks
