#include "profile/fuel.h"

#include "engine/device/device.h"
#include "engine/save/prefs.h"
#include "profile/cars/cars.h"
#include "profile/clock_steps.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

#include <algorithm>

using namespace engine;

namespace MainMenu {
namespace {

constexpr const char* dayKey = "LastTimeDay";
constexpr const char* hourKey = "LastTimeHours";
constexpr const char* minuteKey = "LastTimeMinutes";
/// Universal minutes since 1970 of the latest pass: unlike the local stamp, it has a year, and neither daylight saving
/// nor a change of time zone moves it.
constexpr const char* latestKey = "LatestFuelMinute";

/// The local stamp, which a save from before the universal one was kept holds alone, in universal minutes.
std::int64_t stampedMinute(const LocalTime& now) {
    const std::int64_t day = profile::latestDayNotAfter(prefs::readInt(dayKey), now);
    return utcMinutes(day, prefs::readInt(hourKey), prefs::readInt(minuteKey), now.utcOffsetMinutes);
}

/// The minutes that the clock has moved since the last pass: fewer than none where it was set back.
std::int64_t minutesPassed(const LocalTime& now) {
    return profile::stepSince(latestKey, utcMinutes(now), stampedMinute(now));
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
    stamp(now, petrol + minutesPassed(now));
}

void loadFuel() {
    if (prefs::has("petrol") && prefs::has(dayKey) && prefs::has(hourKey) && prefs::has(minuteKey)) {
        petrol = prefs::readInt("petrol");
        runFuelClock();
    } else {
        const LocalTime now = device::now();
        profile::stepSince(latestKey, utcMinutes(now), utcMinutes(now));
        stamp(now, MAXpetrol);
    }
}

} // namespace MainMenu
