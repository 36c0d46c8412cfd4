#pragma once

#include "engine/core/component.h"
#include "engine/core/shared.h"

/// Bends time in a level: slow motion while `Slow` lasts, and the wind-down after a win or a choice on the defeat
/// screen. It is the end of that wind-down that restarts the level or leaves for the garage.
class Slowmo : public engine::Behaviour {
public:
    /// Ticks of slow motion left. Writers assign it, so the last one wins.
    static inline float& Slow = engine::shared(0.f);
    /// The time scales between which the wind-down after a defeat runs.
    static constexpr float halfSpeed = 0.5f, standstill = 0.04f;

private:
    void onStart() override { Slow = 0; }
    void onFrame() override;
};
