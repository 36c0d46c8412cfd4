#pragma once

#include "engine/core/time.h"

// Reloads, spawn intervals and slow motion are counted in ticks of game time.

constexpr float ticksPerSecond = 50;

constexpr float ticks(float seconds) {
    return seconds * ticksPerSecond;
}

/// The length of this frame.
inline float frameTicks() {
    return ticks(engine::time::frame());
}
