#include "profile/fuel.h"

#include "engine/device/device.h"
#include "engine/save/prefs.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

#include <chrono>

using namespace engine;

namespace MainMenu {
namespace {

constexpr const char* dayKey = "LastTimeDay";
constexpr const char* hourKey = "LastTimeHours";
constexpr const char* minuteKey = "LastTimeMinutes";
constexpr int halfAYear = 180;

/// Negative when the clock was set back.
std::int64_t minutesSinceStamp(const LocalTime& now) {
    const auto since = [](const char* key, std::int64_t value) { return value - prefs::readInt(key); };
    std::int64_t days = since(dayKey, now.dayOfYear);
    // The stamp has no year. Half a year backwards is far more likely to be New Year than a clock set back.
    if (days < -halfAYear)
        days += std::chrono::year(now.year - 1).is_leap() ? 366 : 365;
    return (days * 24 + since(hourKey, now.hour)) * 60 + since(minuteKey, now.minute);
}

void stamp(const LocalTime& now, std::int64_t fuel) {
    prefs::writeInt(dayKey, now.dayOfYear);
    prefs::writeInt(hourKey, now.hour);
    prefs::writeInt(minuteKey, now.minute);
    profile::store(petrol, "petrol", std::clamp(profile::saturate(fuel), 0, MAXpetrol));
}

} // namespace

void Petol() {
    if (const CarRecord* car = profile::carRecord(LevelInfo::Car != 0 ? LevelInfo::Car : CarSelect::carnumber))
        curPetrol = car->facts->Petrol * petrolCoef;
}

bool enoughFuel() {
    return petrol >= curPetrol;
}

void runFuelClock() {
    const LocalTime now = device::now();
    stamp(now, petrol + minutesSinceStamp(now));
}

void loadFuel() {
    if (prefs::has("petrol") && prefs::has(dayKey) && prefs::has(hourKey) && prefs::has(minuteKey)) {
        petrol = prefs::readInt("petrol");
        runFuelClock();
    } else {
        stamp(device::now(), MAXpetrol);
    }
}

} // namespace MainMenu
