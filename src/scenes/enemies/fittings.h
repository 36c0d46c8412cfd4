#pragma once

#include "engine/core/object.h"

/// The weapons and signs that make one enemy differ from another. Places are in the vehicle's own units.
namespace scenes::fittings {

/// Rolls a fuel drum off its tail every so many seconds, the first after `firstAfter`.
void dropBarrels(engine::Object& vehicle, engine::Vec2 at, float every, float firstAfter);
void dropGasBottles(engine::Object& vehicle, engine::Vec2 at);

/// Fires bursts of `rounds` backwards or, turned by 180, ahead.
void machineGun(engine::Object& vehicle, engine::Vec2 muzzle, int rounds, float angle = 0);
void rocketTube(engine::Object& vehicle, engine::Vec2 muzzle, float every);
void flameThrower(engine::Object& vehicle, engine::Vec2 nozzle);

void policeLights(engine::Object& vehicle);
/// Hidden until the driver turns on the player.
engine::Object& rageSign(engine::Object& vehicle);

/// These mark a lane at the top of the screen, and at the bottom.
engine::Template ramWarning(bool horn);
engine::Template overtakerWarning();

} // namespace scenes::fittings
