#pragma once

#include "engine/core/shared.h"

#include <string>

/// The steps of a day, in order. A fresh install has none until its second day.
namespace dailyStatus {
constexpr const char* None = "";
constexpr const char* Login = "вход";
constexpr const char* Task = "задание";
constexpr const char* TaskDone = "задание выполнено";
constexpr const char* Advert = "реклама";
constexpr const char* Done = "выполнено";
} // namespace dailyStatus

/// `DailyTasks::ADStatus`
namespace advertStatus {
constexpr const char* Ready = "ready";
constexpr const char* NoInternet = "nointernet";
} // namespace advertStatus

namespace DailyTasks {

inline std::string& DailyStatus = engine::shared<std::string>();
inline std::string& ADStatus = engine::shared<std::string>();
/// Enemies destroyed towards today's task.
inline float& DailyTaskProgress = engine::shared(0.f);
constexpr float DailyTaskMaxProgress = 250;

/// Changes the status and its key.
void setStatus(std::string status);
/// Counts and saves one kill, while the day's task is running or waits to be claimed.
void countKill();
/// Takes up today's task from the save, or begins a new day.
void resume();

} // namespace DailyTasks
