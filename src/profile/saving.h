#pragma once

#include "profile/arithmetic.h"
#include "profile/main_menu.h"

#include <string_view>

/// Routines that change a value of the profile and its key together. Amounts may be negative; sums saturate.
namespace profile {

/// The numbers are the resource types of the enhancement cost.
enum class Resource { ScrapMetal = 1, SteelSheets, ArmoredPlates, CompositeArmor };
inline constexpr std::array resources{Resource::ScrapMetal, Resource::SteelSheets, Resource::ArmoredPlates,
                                      Resource::CompositeArmor};

/// The key's value, or `fallback` when the save has no such key.
int load(std::string_view key, int fallback);
void store(int& field, std::string_view key, int value);
void raise(int& field, std::string_view key, int amount = 1);
/// For a counter that only the save holds, such as "tankKills".
void raiseStored(std::string_view key, int amount = 1);

void addMoney(int amount);
void addBatteries(int amount);
/// These take the price and give true, or give false when the player has less.
bool spendMoney(int price);
bool spendBatteries(int price);

int& amountOf(Resource resource);
/// Also its key, and its name in `Results::BossResourcesType`.
const char* nameOf(Resource resource);
void addResource(Resource resource, int amount);
/// A name that is no resource's adds nothing.
void addResource(std::string_view name, int amount);

/// By booster number: `addBoosters(booster::Oil, -1)`.
void addBoosters(int number, int amount);

/// Does not stop at the tank's size: the fuel clock does that.
void addFuel(int units);

/// For the chosen car.
void addExperience(int amount);

} // namespace profile
