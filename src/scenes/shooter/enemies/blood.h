#pragma once

#include "engine/core/object.h"
#include "engine/draw/particles.h"

// Blood is spawned turned against the shot that drew it, so it flies along its own -x. All of it clears itself away.
namespace scenes {

engine::Template bloodSpray();
engine::Template smallBloodStain();
engine::Template largeBloodStain();
/// A body in its pool, and a few pieces flung about.
engine::Template remains(std::string corpsePicture);

/// Thrown all round the hero by each `play`.
engine::ParticleStyle heroBlood();

} // namespace scenes
