#pragma once

#include "engine/physics/physics.h"

/// The physics layers of the on-foot scenes. Whatever is left on the first one blocks sight like a wall.
namespace layers {

constexpr int walls = 0;
constexpr int enemies = 9;
constexpr int hero = 10;
/// The hero's and his turret's: they meet walls, enemies and the hero.
constexpr int shots = 11;
/// They meet walls and the hero.
constexpr int enemyShots = 12;
/// Cases and corpse pieces: they meet walls and enemies.
constexpr int debris = 13;
/// Pick-ups, loot, spawn triggers and exits: they meet only the hero.
constexpr int pickups = 14;
/// Crates, mines and low cover, which are seen and shot over: they meet the hero and enemies.
constexpr int obstacles = 15;

constexpr engine::LayerMask wallsAndEnemies = 1u << walls | 1u << enemies;
constexpr engine::LayerMask wallsAndHero = 1u << walls | 1u << hero;

} // namespace layers
