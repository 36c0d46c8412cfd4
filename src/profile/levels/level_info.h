#pragma once

#include "engine/core/shared.h"
#include "profile/levels/vocabulary.h"

#include <array>
#include <string>
#include <string_view>

/// What the scenes tell each other about levels: which one is chosen, how it is going, and how far the player has come.
namespace LevelInfo {

// The chosen level

inline int& levelSet = engine::shared(1);
inline int& level = engine::shared(1);
/// How many levels the chosen set has.
inline int& LevelNum = engine::shared(8);
/// The set that the level panel drew last; 0 makes it draw again.
inline int& LastSet = engine::shared(0);

// Its catalogue row, handed off by the level panel; see `Level` for what each means.

inline std::string& LevelName = engine::shared<std::string>();
inline std::string& Fraction = engine::shared<std::string>();
inline int& Hard = engine::shared(0);
inline int& Distance = engine::shared(0);
inline int& FirstMoneyBonus = engine::shared(0);
inline int& MoneyReward = engine::shared(0);
inline int& EnemyRate = engine::shared(0);
inline int& BonusRate = engine::shared(0);
inline int& BulletChance = engine::shared(0);
inline int& HPChance = engine::shared(0);
inline int& RocketChance = engine::shared(0);
inline std::string& road = engine::shared<std::string>();
inline std::string& ground = engine::shared<std::string>();
inline std::string& arena = engine::shared<std::string>();
inline std::string& Stage1 = engine::shared<std::string>();
inline std::string& Stage2 = engine::shared<std::string>();
inline std::string& Boss = engine::shared<std::string>();
inline int& Car = engine::shared(0);
inline std::string& Tip1 = engine::shared<std::string>();
inline std::string& Tip2 = engine::shared<std::string>();
/// 1 when the win screen offers only the way back to the garage.
inline int& WinButtons = engine::shared(0);

/// The chosen level is the last of a car set, which wins that car.
bool winsCar();

// How it is going

inline std::string& LevelStatus = engine::shared<std::string>(status::Playing);
/// The running stage, from 1.
inline int& scenenum = engine::shared(1);
/// The number of stages; 0 once the level is paid.
inline int& lastscenenum = engine::shared(1);
/// The running stage's kind.
inline std::string& sceneStage = engine::shared<std::string>();

inline bool playing() {
    return LevelStatus == status::Playing;
}
/// Also after the player has chosen what to do about it.
bool stageLost();
/// The one way to win a stage. It does nothing, and gives false, once the stage is lost or won.
bool winStage();

// Progress

/// Each set's next unbeaten level, by set number. Only the car sets and the boss set have one.
inline std::array<int, 10>& SetProgress = engine::shared<std::array<int, 10>>();
bool hasProgress(int set);
/// Moves a set's progress on by one, and saves it.
void advanceSet(int set);
/// A car set's last level is beaten, and its car won.
bool setFinished(int set);

inline int& Survival1Record = engine::shared(0);
inline int& Shooter1Record = engine::shared(0);
inline int& Shooter2Record = engine::shared(0);
/// The key that counts wins over a boss; empty for a boss without a record.
std::string bossRecordKey(std::string_view boss);

// The long-term tasks' counters. The first four are saved under their names.

inline int& progressEnemyCars = engine::shared(0);
inline int& progressZombieKills = engine::shared(0);
inline int& progressDailyObjectives = engine::shared(0);
inline int& progressBoxes = engine::shared(0);
inline int& progressMaxCarLvl = engine::shared(0);
inline int& progressSumSkins = engine::shared(0);

inline int& stars = engine::shared(0);
/// Asks for the stars to be counted again.
inline bool& load = engine::shared(false);

// The two timed events: "Air" is the airdrop, "Arm" the hunt.

/// The window is open, and not yet won.
inline bool& AirEvent = engine::shared(false);
inline bool& ArmEvent = engine::shared(false);
/// Minutes left in the window.
inline int& AirTimer = engine::shared(0);
inline int& ArmTimer = engine::shared(0);
/// The day and starting hour of the open window.
inline int& curAirD = engine::shared(0);
inline int& curAirH = engine::shared(0);
inline int& curArmD = engine::shared(0);
inline int& curArmH = engine::shared(0);
/// The same of the window that was won last.
inline int& AirD = engine::shared(0);
inline int& AirH = engine::shared(0);
inline int& ArmD = engine::shared(0);
inline int& ArmH = engine::shared(0);
inline bool& updateEventsOnStart = engine::shared(false);

} // namespace LevelInfo
