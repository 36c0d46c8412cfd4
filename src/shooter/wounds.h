#pragma once

#include "engine/core/random.h"
#include "engine/core/scene.h"

/// Blood is spawned where the shot is, turned against it.
namespace wounds {

inline void spray(const engine::Template& blood, const engine::Object& shot) {
    engine::spawn(blood, shot.position(), shot.angle() + 180);
}

/// A stain lies a little askew.
inline void stain(const engine::Template& blood, const engine::Object& shot) {
    engine::spawn(blood, shot.position(), shot.angle() + 180 + static_cast<float>(engine::random::integer(-15, 15)));
}

} // namespace wounds
