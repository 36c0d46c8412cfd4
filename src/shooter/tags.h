#pragma once

#include <string_view>

/// The tags by which the objects of an on-foot scene know each other.
namespace tags {

constexpr std::string_view Player = "Player";
constexpr std::string_view Enemy = "Enemy";
constexpr std::string_view Wall = "Wall";
constexpr std::string_view Ground = "Ground";
constexpr std::string_view MainCamera = "MainCamera";
/// The hero's shots, and the riflemen's.
constexpr std::string_view Bullet = "Bullet";
constexpr std::string_view EnBul = "EnBul";
constexpr std::string_view Bonus = "Bonus";
constexpr std::string_view Loot = "Loot";
/// A supply crate.
constexpr std::string_view Box = "Box";
/// Holds a spawn point back until the hero touches it.
constexpr std::string_view Trigger = "Trigger";
constexpr std::string_view SpawnerPoint = "SpawnerPoint";
constexpr std::string_view Finish = "Finish";

} // namespace tags
