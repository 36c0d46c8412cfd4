#pragma once

#include "engine/core/shared.h"

#include <array>
#include <string>

/// The values of `MainMenu::MenuScreen`.
namespace menuScreen {
constexpr const char* Main = "ГлавныйЭкран";
constexpr const char* Settings = "Настройки";
constexpr const char* About = "ОбИгре";
constexpr const char* Cars = "ВыборАвто";
constexpr const char* Tuning = "Тюнинг";
constexpr const char* Stats = "Прокачка";
constexpr const char* LevelSets = "НаборыУровней";
constexpr const char* Tasks = "Задания";
constexpr const char* Levels = "Уровни";
constexpr const char* Weapons = "Оружие";
} // namespace menuScreen

/// The values of `MainMenu::ControlMode`.
namespace controlMode {
constexpr const char* Mouse = "Mouse";
constexpr const char* Touch = "Touch";
} // namespace controlMode

/// The player's profile, held in memory. The garage loads it; whoever changes a saved field writes its key at once,
/// through the routines of "profile/saving.h". The cars' share of it is in "profile/cars/cars.h".
namespace MainMenu {

// What the garage is showing

inline std::string& MenuScreen = engine::shared<std::string>();
inline bool& StorageOn = engine::shared(false);
/// Set to 1 by a choice that is locked, and counted down to 0.
inline float& LockAlert = engine::shared(0.f);
inline bool& LockedCar = engine::shared(false);
inline bool& LockedSet = engine::shared(false);
inline bool& LockedLev = engine::shared(false);
/// The price and the required experience of the chosen tuning cell.
inline int& price = engine::shared(0);
inline float& exp = engine::shared(0.f);
inline int& bonusprice = engine::shared(0);
inline int& curbonus = engine::shared(0);
inline bool& adload = engine::shared(false);
inline bool& GPSauthenticate = engine::shared(false);
inline bool& GPconnected = engine::shared(false);

// Currencies and resources

inline int& money = engine::shared(0);
inline int& battery = engine::shared(0);
inline int& ScrapMetal = engine::shared(0);
inline int& SteelSheets = engine::shared(0);
inline int& ArmoredPlates = engine::shared(0);
inline int& CompositeArmor = engine::shared(0);
inline int& score = engine::shared(0);
inline float& addDamage = engine::shared(0.f);

// Fuel, in units of which one comes back each minute. The player sees `petrolCoef` of them as one.

constexpr int petrolCoef = 3;
inline int& petrol = engine::shared(0);
inline int& MAXpetrol = engine::shared(100);
/// What a start of the chosen level costs.
inline int& curPetrol = engine::shared(0);

// Boosters

/// How many the player owns, by booster number (`booster::Money` is 1); entry 0 is not used.
inline std::array<int, 7>& bonus = engine::shared<std::array<int, 7>>();
/// In use during this stage: double money, double experience, auto repair, and the oil's factor.
inline bool& bon1 = engine::shared(false);
inline bool& bon2 = engine::shared(false);
inline bool& bon5 = engine::shared(false);
inline float& bon6 = engine::shared(0.f);
inline int& bon4mode = engine::shared(0);
/// Auto repair works below this percentage of health.
inline int& bon5mode = engine::shared(0);
/// Oil is used while this is 1.
inline int& bon6mode = engine::shared(0);
/// Prices: boosters 1 to 3 in batteries, 4 to 6 in money.
constexpr int bon1p = 10, bon2p = 10, bon3p = 2, bon4p = 200, bon5p = 500, bon6p = 100;

// Adverts

/// The batteries that the next garage advert pays.
inline int& adbattery = engine::shared(0);
constexpr int adbatteryNormal = 6;
constexpr int adbatteryDaily = 10;
inline int& Addcount = engine::shared(0);
inline int& LevelAddcount = engine::shared(0);

// Settings

/// 1 is Russian, 0 English.
inline int& rus = engine::shared(0);
/// Asks the language objects to switch.
inline bool& checkRus = engine::shared(true);
inline float& mus = engine::shared(0.f);
inline float& sound = engine::shared(0.f);
/// The race's control layout, 1 or 2.
inline int& buttons = engine::shared(0);
inline int& crashscreen = engine::shared(0);
inline int& theme = engine::shared(0);
inline std::string& ControlMode = engine::shared<std::string>(controlMode::Mouse);
/// In screen fractions.
constexpr float joystickSize = 0.3f;

} // namespace MainMenu

/// Places in `MainMenu::bonus`.
namespace booster {
constexpr int Money = 1, Experience = 2, Prizes = 3, Ammunition = 4, AutoRepair = 5, Oil = 6;
}
