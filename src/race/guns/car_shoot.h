#pragma once

#include "engine/engine.h"

/// The car's main gun, which fires by itself.
class CarShoot : public engine::Behaviour {
public:
    /// The magazine's size, and the cartridges left.
    static inline int& BK = engine::shared(0);
    static inline int& currentBK = engine::shared(0);
    /// The reload at a full magazine and the countdown to the next volley, in ticks.
    static inline float& KD = engine::shared(0.f);
    static inline float& currentKD = engine::shared(0.f);
};
