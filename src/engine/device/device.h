#pragma once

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
};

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
