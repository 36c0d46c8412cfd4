#pragma once

#include <span>

namespace weapons {

constexpr int pistolSlot = 1;
constexpr int mainSlot = 2;
constexpr int heavySlot = 3;

/// The id of the empty heavy slot.
constexpr int none = -1;
constexpr int crossbow = 5;
constexpr int minigun = 25;

enum class Projectile { Bullet, Bolt, Pellet };
enum class Casing { None, Cartridge, Shell };
/// The whole magazine at once, or cartridge by cartridge.
enum class Loading { All, One };

struct Firing {
    float Damage;
    /// 0 for a round that does not explode.
    float ExplosionRange;
    float Bleeding;
    float BulletSpeed;
    /// Seconds between shots.
    float RateOfFire;
    /// Shots for each press; 0 fires for as long as the trigger is held.
    int BurstFire;
    /// Projectiles in each shot.
    int Volley;
    Projectile projectile;
    /// 1 to 8
    int sound;
    Casing casing;
};

struct Feed {
    int magazine;
    int reserve;
    /// Seconds for a magazine, or for one load of `OneReloadNum` cartridges.
    float Reload;
    Loading ReloadType;
    int OneReloadNum = 1;
};

/// The spread is the half-angle of a cone, in degrees.
struct Handling {
    /// The spread at its narrowest.
    float accuracy;
    /// What each shot adds to it, and what walking adds.
    float shoot_range;
    float destabilization;
    /// How fast it closes, a second.
    float aiming;
    /// The most that shots can add.
    float max_range;
    float weight;
    float repulsion;
};

struct Weapon {
    int id;
    int slot;
    Firing firing;
    Feed feed;
    Handling handling;
};

std::span<const Weapon> all();
/// Null unless the weapon exists and belongs in that slot.
const Weapon* find(int slot, int id);
/// How far the automatic aim reaches, in world units.
float aimRange(int id);

} // namespace weapons
