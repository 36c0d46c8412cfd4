#pragma once

#include <array>

// The words that levels are described in. They are compared by value all over the game, so each is spelled once.

/// `LevelInfo::LevelStatus`
namespace status {
constexpr const char* Start = "старт";
constexpr const char* Playing = "игра";
constexpr const char* Paused = "пауза";
constexpr const char* Won = "победа";
constexpr const char* Lost = "проигрыш";
constexpr const char* LostRestart = "проигрыш(рестарт)";
constexpr const char* LostMenu = "проигрыш(меню)";
constexpr const char* Next = "следующий";
constexpr const char* NextStart = "следующий старт";
constexpr const char* SetChanged = "смена набора";
constexpr const char* None = "";
} // namespace status

/// `LevelInfo::Stage1`, `Stage2` and `sceneStage`
namespace stageKind {
constexpr const char* Race = "race";
constexpr const char* Shooter = "shooter";
constexpr const char* Location = "location";
} // namespace stageKind

namespace sceneName {
constexpr const char* Garage = "Garage";
constexpr const char* Race = "Level";
constexpr const char* Shooter = "Shooter";
constexpr const char* JunkYard = "JunkYard";
constexpr const char* Outskirts = "Outskirts";
constexpr const char* Range = "Polygon";
} // namespace sceneName

/// The values of `LevelInfo::LevelName` that have rules of their own.
namespace levelName {
constexpr const char* FirstCar = "First car";
constexpr const char* Rozedor = "Rozedor";
constexpr const char* Wrecker = "Wrecker";
constexpr const char* Vrell = "Vrell";
constexpr const char* FixTruck = "Fix truck";
constexpr const char* Mafia = "Mafia";
constexpr const char* OncomingTraffic = "Oncoming traffic";
constexpr const char* Range = "Polygon";
} // namespace levelName

/// `LevelInfo::Fraction`
namespace faction {
constexpr const char* City = "городские";
constexpr const char* Desert = "пустынные";
constexpr const char* Winter = "снежные";
constexpr const char* Savages = "дикари";
constexpr const char* Military = "военные";
constexpr const char* Rozedor = levelName::Rozedor;
constexpr const char* Vrell = levelName::Vrell;
constexpr const char* FixTruck = levelName::FixTruck;
constexpr const char* Mafia = levelName::Mafia;
constexpr const char* OncomingTraffic = levelName::OncomingTraffic;
} // namespace faction

/// `LevelInfo::road`
namespace roadName {
constexpr const char* Green = "green road";
constexpr const char* Highway = "american highway";
constexpr const char* Dusty = "dusty road";
constexpr const char* Autobahn = "autobahn";
constexpr const char* OffRoad = "off-road";
constexpr const char* Snow = "snow-covered";
constexpr const char* Salt = "salt desert";
constexpr const char* RedRock = "red rock";
inline constexpr std::array all{Green, Highway, Dusty, Autobahn, OffRoad, Snow, Salt, RedRock};
} // namespace roadName

/// `LevelInfo::ground`
namespace groundName {
constexpr const char* GrassRocks = "grass rocks";
constexpr const char* Desert = "desert";
constexpr const char* SunnyDesert = "sunny desert";
constexpr const char* Snow = "snow";
} // namespace groundName

/// `LevelInfo::arena`, which may also name a location's scene.
namespace arenaName {
constexpr const char* Razudu = "Razudu";
constexpr const char* Rozedor = "Rozedor";
constexpr const char* Zeziz = "Zeziz";
constexpr const char* Vrell = "Vrell";
constexpr const char* Zize = "Zize";
constexpr const char* Zuvudo = "Zuvudo";
constexpr const char* Airdrop1 = "Airdrop-1";
constexpr const char* Airdrop2 = "Airdrop-2";
constexpr const char* Airdrop3 = "Airdrop-3";
constexpr const char* Storm = "Storm";
} // namespace arenaName

/// `LevelInfo::Boss`; empty in a level without one.
namespace bossId {
constexpr const char* Zeziz = "BossZeziz";
constexpr const char* Collector = "BossCollector";
constexpr const char* Tanker = "BossTanker";
constexpr const char* APC = "BossAPC";
constexpr const char* Tank1 = "BossTank1";
constexpr const char* Tank2 = "BossTank2";
constexpr const char* Tank3 = "BossTank3";
constexpr const char* Tank4 = "BossTank4";
constexpr const char* Event1 = "BossCollectorEvent1";
constexpr const char* Event2 = "BossCollectorEvent2";
/// The bosses of the boss set, in the order of its levels and of their records.
inline constexpr std::array ranked{Zeziz, Collector, Tanker, APC, Tank1, Tank2, Tank3, Tank4};
} // namespace bossId

/// `LevelInfo::levelSet`. Sets 1 to 5 each win a car; set 6 is kept for another.
namespace setNumber {
constexpr int LastCarSet = 6, Challenge = 7, Locations = 8, Bosses = 9, Events = 10;
}

/// The levels of the event set.
namespace eventLevel {
constexpr int Airdrop = 1, Hunt = 2;
}
