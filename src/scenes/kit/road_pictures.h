#pragma once

/// The eight road surfaces, which the race and the places on foot both lay down.
namespace roadPicture {
constexpr const char* americanhighway = "roads/american_highway";
constexpr const char* greenroad = "roads/green_road";
constexpr const char* dustyroad = "roads/dusty_road";
constexpr const char* autobahn = "roads/autobahn";
constexpr const char* offroad = "roads/off_road";
constexpr const char* redrock = "roads/red_rock";
constexpr const char* saltdesert = "roads/salt_desert";
constexpr const char* snowcovered = "roads/snow_covered";
} // namespace roadPicture
