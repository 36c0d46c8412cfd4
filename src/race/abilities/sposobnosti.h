#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"

/// The two abilities of the player's car.
class Sposobnosti : public engine::Behaviour {
public:
    /// The values of `sp1` and `sp2`. A touch makes the request, and the next physics step grants or drops it.
    static constexpr int idle = 0, requested = 1, running = 2;

    static inline int& sp1 = engine::shared(0);
    static inline int& sp2 = engine::shared(0);
    /// What is left of the active period, and its full length: physics steps, or shots for a turret.
    static inline float& timeactive1 = engine::shared(0.f);
    static inline float& timeactive2 = engine::shared(0.f);
    static inline int& active1 = engine::shared(0);
    static inline int& active2 = engine::shared(0);
    /// Shots left in the burst of Vrell's turret, and the steps of its pause after one.
    static inline int& otsechka = engine::shared(10);
    static inline int& otsechkatime = engine::shared(0);
};
