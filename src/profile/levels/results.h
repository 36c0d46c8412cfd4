#pragma once

#include "engine/core/shared.h"

#include <string>

/// What a level has gained.
namespace Results {

/// The profile at the start of the level's first stage.
inline int& startExp = engine::shared(0);
inline int& startMoney = engine::shared(0);
inline int& startScrapmetal = engine::shared(0);

inline int& levelExp = engine::shared(0);
inline int& levelMoney = engine::shared(0);
inline int& levelScrapmetal = engine::shared(0);

/// What the chosen level's boss pays. The type is a resource's name, or empty.
inline int& BossBattery = engine::shared(0);
inline std::string& BossResourcesType = engine::shared<std::string>();
inline int& BossResourcesNum = engine::shared(0);

} // namespace Results
