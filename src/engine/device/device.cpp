/*
 * Answers questions about the picture and the device from the shared `DeviceState`. The picture's
 * size is not stored but worked out at each call, so a change of room, orientation or shape lock
 * takes effect at once. Dates become day and minute counts here, while clock, language, network
 * and links come from the `Machine`.
 */
#include "engine/device/device.h"

#include "engine/device/device_state.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

/// The largest picture of an allowed shape that fits the room there is.
Vec2 pictureSize() {
    const DeviceState& state = DeviceState::get();
    const bool upright = state.orientation == Orientation::Portrait;
    const Vec2 room = upright ? state.machine.portraitSize : state.machine.landscapeSize;
    const float roomAcross = upright ? room.x : room.y;
    const float roomAlong = upright ? room.y : room.x;

    // The short side is settled first, so that 9:16 fits, and the long side then grows as far as
    // 9:20, or 9:16 when locked. An upright room of 540 by 1300 gives 540 by 1200, or 540 by 960
    // locked. The lower limits keep a tiny room from giving a zero size, by which `aspect` would
    // divide.
    const float across = std::max(std::min(roomAcross, std::floor(roomAlong * 9 / 16)), 9.f);
    const float along = std::max(std::min(roomAlong, std::ceil(across * (state.shapeLocked ? 16.f : 20.f) / 9)), 16.f);
    return upright ? Vec2{across, along} : Vec2{along, across};
}

} // namespace

int screen::width() {
    return static_cast<int>(pictureSize().x);
}

int screen::height() {
    return static_cast<int>(pictureSize().y);
}

float screen::aspect() {
    const Vec2 size = pictureSize();
    return size.x / size.y;
}

Orientation screen::orientation() {
    return DeviceState::get().orientation;
}

void screen::setOrientation(Orientation orientation) {
    DeviceState::get().orientation = orientation;
}

void screen::lockShape() {
    DeviceState::get().shapeLocked = true;
}

std::int64_t localDays(const LocalTime& time) {
    using namespace std::chrono;
    // `dayOfYear` counts from 1, hence the 1 taken off: 2 January 1970 gives 0 + 2 - 1 = 1. Leap
    // years are settled by the calendar type.
    const sys_days newYear{year(time.year) / January / 1};
    return newYear.time_since_epoch().count() + std::int64_t{time.dayOfYear} - 1;
}

std::int64_t utcMinutes(const LocalTime& time) {
    return utcMinutes(localDays(time), time.hour, time.minute, time.utcOffsetMinutes);
}

LocalTime device::now() {
    return DeviceState::get().machine.clock();
}

std::string_view device::language() {
    return DeviceState::get().machine.language;
}

bool device::networkReachable() {
    return DeviceState::get().machine.networkReachable();
}

std::string_view device::storeLink() {
    return DeviceState::get().machine.storeLink;
}

void device::openLink(std::string_view url) {
    if (!url.empty())
        DeviceState::get().machine.openLink(url);
}

} // namespace engine
