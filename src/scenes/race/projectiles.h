#pragma once

#include "engine/core/object.h"

/// What the player's car fires. The words in each name decide the damage that it does.
namespace scenes::projectiles {

// These fly along their own +x: spawn them at 0, or turned as the gun is.

engine::Template bullet();
/// Buckshot.
engine::Template pellet();
/// Faster than a plain bullet, and no more harmful.
engine::Template fastBullet();
/// The truck's short, fat round.
engine::Template slug();
engine::Template goldBullet();
engine::Template heavyBullet();
/// The deployable turret's half-strength round.
engine::Template turretBullet();
/// The round as the deployable turret fires it. The turret reaches past the top of the screen, so its rounds fly on
/// there to what it aimed at.
engine::Template fromTurret(engine::Template round);
engine::Template rocket();
/// The turret's flame.
engine::Template turretFlame();

// These fly along their own +y: spawn them at -90 to send them up the road, at 90 to send them back.

engine::Template abilityRocket();
/// Twice as hard on a boss.
engine::Template zizeRocket();
engine::Template shell();
/// One puff of a flame-thrower; `reach` scales how fast it leaves the car.
engine::Template flame(float reach = 1);
/// A flame that makes short work of barrels.
engine::Template dragonFlame();

} // namespace scenes::projectiles
