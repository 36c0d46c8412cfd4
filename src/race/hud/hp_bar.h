#pragma once

#include "engine/engine.h"

/// The health bar. It also gives hit points back, and tints the screen after a hit.
class HPBar : public engine::Behaviour {
public:
    /// Seconds left of the red flash of a hit, and of the green one of a repair.
    static inline float& damagetime = engine::shared(0.f);
    static inline float& greentime = engine::shared(0.f);
};
