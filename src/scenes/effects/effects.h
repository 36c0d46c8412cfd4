#pragma once

#include "engine/core/object.h"
#include "engine/draw/particles.h"

/// Fire, smoke and sparks for races and fights on foot.
namespace scenes::effects {

/// On the road an effect is carried along with the traffic, or the camera would leave it behind unseen.
enum class Place { Road, Ground };

/// Call it from the builder of every scene that spawns effects.
void preload();

// Each of these plays once and clears itself away. None has a collider or a sound.

/// About 1.6 units across at scale 1, with debris and a scorch mark.
engine::Template largeExplosion(Place place = Place::Road, float scale = 1);
/// About 0.6 units across at scale 1.
engine::Template smallExplosion(Place place = Place::Road, float scale = 1);
/// Metal on metal. Light enough to spawn in every physics step.
engine::Template hitSpark(Place place = Place::Road);
engine::Template bulletSparks(Place place = Place::Road);
/// A round that bites into a vehicle: a flash, sparks and flying chips.
engine::Template armourHit();
engine::Template goldSparks(Place place = Place::Road);
engine::Template dustPuff(Place place = Place::Ground);

// Styles for an object's own `Particles`. Sizes are world units.

/// One burst for each `play`, along `direction` degrees from the muzzle's +x. Both move with the muzzle.
engine::ParticleStyle muzzleFlash(float length, float direction = 0);
engine::ParticleStyle muzzleSparks(float direction = 0);

/// Steady streams, which play while their object is active.
engine::ParticleStyle smoke(float size, Place place = Place::Road);
engine::ParticleStyle flames(float size, Place place = Place::Road);
engine::ParticleStyle dust(float size, Place place = Place::Road);
engine::ParticleStyle grindingSparks(Place place = Place::Road);

} // namespace scenes::effects
