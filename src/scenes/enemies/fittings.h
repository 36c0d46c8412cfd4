#pragma once

#include "engine/core/object.h"

/// The weapons and signs that make one enemy differ from another. Places are in the vehicle's own units.
namespace scenes::fittings {

/// Rolls a fuel drum off its tail every so many seconds, the first after `firstAfter`.
void dropBarrels(engine::Object& vehicle, engine::Vec2 at, float every, float firstAfter);
/// The same from its left and its right in turn.
void drumRacks(engine::Object& vehicle, float dropLine, float every);
void dropGasBottles(engine::Object& vehicle, engine::Vec2 at);

struct Bursts {
    int rounds;
    /// Seconds between two bursts.
    float pause = 1.1f;
    /// 0 fires backwards and 180 ahead.
    float angle = 0;
    /// Degrees by which the gunner rakes the road to either side.
    float sweep = 0;
    /// Seconds for which it holds its fire, once in view.
    float patience = 0;
};
void machineGun(engine::Object& vehicle, engine::Vec2 muzzle, const Bursts& bursts);
/// After `patience` seconds it shows its rage, and then rakes the whole road with more fire than a car can dodge.
void barrage(engine::Object& vehicle, float muzzleLine, float patience);
void rocketTube(engine::Object& vehicle, engine::Vec2 muzzle, float every);
void flameThrower(engine::Object& vehicle, engine::Vec2 nozzle);

void policeLights(engine::Object& vehicle);
/// Hidden until the driver turns on the player.
engine::Object& rageSign(engine::Object& vehicle);

/// These mark a lane at the top of the screen, and at the bottom.
engine::Template ramWarning(bool horn);
engine::Template overtakerWarning();

} // namespace scenes::fittings
