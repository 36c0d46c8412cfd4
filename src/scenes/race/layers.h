#pragma once

/// The race's physics layers. Children do not inherit one: set it on every object that has a collider.
namespace scenes::raceLayer {

/// Enemies, barrels and balloons: they meet everything but pick-ups and markings.
constexpr int traffic = 0;
/// The player's car, with its blade.
constexpr int player = 1;
/// The player's projectiles, caltrops, mines, saws and balloons: they meet traffic, plates and edges.
constexpr int playerShots = 2;
/// They meet the player and traffic.
constexpr int enemyShots = 3;
/// Pick-ups, danger zones and the finish line: they meet only the player.
constexpr int pickUps = 4;
/// The road's edges: they stop the player, traffic and the player's shots.
constexpr int edges = 5;
/// Armour plates: as traffic, but enemy shots pass over them, or a tank would shell its own to pieces.
constexpr int plates = 6;

} // namespace scenes::raceLayer
