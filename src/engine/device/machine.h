#pragma once

#include "engine/core/geometry.h"
#include "engine/device/device.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// The machine that the game runs on, real or simulated.
struct Machine {
    std::filesystem::path saveFile;
    std::uint64_t seed = 1;
    std::string language = "en";
    std::function<LocalTime()> clock = [] { return LocalTime{}; };
    std::function<bool()> networkReachable = [] { return true; };
    std::function<void(std::string_view url)> openLink = [](std::string_view) {};
    /// The game's page in its store; empty when it has none.
    std::string storeLink;
    /// The room there is for the picture, in pixels, when the device is held upright and on its side.
    Vec2 portraitSize{540, 960};
    Vec2 landscapeSize{960, 540};
};

} // namespace engine
