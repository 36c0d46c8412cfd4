#pragma once

#include "engine/core/object.h"

/// Words in a pick-up's name, which decide what it gives.
namespace pickupWord {
constexpr const char* HP = "HP";
constexpr const char* AmmoPistol = "AmmoPistol";
constexpr const char* AmmoGun = "AmmoGun";
constexpr const char* AmmoSuper = "AmmoSuper";
constexpr const char* Energy = "Energy";
constexpr const char* Aiming = "Aiming";
constexpr const char* Turret = "Turret";
constexpr const char* Mine = "Mine";
constexpr const char* Money = "Money";
constexpr const char* SupplyBox = "AirDropBoxLoot";
constexpr const char* Banknote = "купюра 20";
constexpr const char* Battery = "батарейка 1";
constexpr const char* Canister = "канистра 5";
constexpr const char* Scrap = "металлолом";
} // namespace pickupWord

/// Gives the hero what a bonus, a piece of loot or a crate holds, and writes its message.
/// False when it is none of these, or he has no use for it now.
bool takePickup(const engine::Object& item);
