#include "profile/daily_tasks.h"

#include "engine/device/device.h"
#include "engine/save/prefs.h"

using namespace engine;

namespace DailyTasks {
namespace {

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
    const int today = device::now().dayOfYear;
    if (prefs::has("LastDay")) {
        if (prefs::readInt("LastDay") == today) {
            DailyStatus = prefs::readText("DailyStatus");
            DailyTaskProgress = prefs::readFloat("DailyTaskProgress");
        } else {
            DailyStatus = dailyStatus::Login;
            setProgress(0);
        }
    }
    prefs::writeInt("LastDay", today);
    setStatus(DailyStatus);
}

} // namespace DailyTasks
