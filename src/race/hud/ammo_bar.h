#pragma once

#include "engine/engine.h"

/// The ammunition bar and its two signs.
class AmmoBar : public engine::Behaviour {
public:
    /// Seconds left of the pick-up sign.
    static inline float& bonustime = engine::shared(0.f);
    /// An ability is speeding the gun up.
    static inline bool& RazuduDpm = engine::shared(false);

    AmmoBar(engine::Object& pickUpSign, engine::Object& rapidFireSign) : bonus(pickUpSign), Dpm(rapidFireSign) {}

    /// The local scale of a bar, or of the strip behind it, that stands for so many cartridges.
    static engine::Vec2 scaleFor(int cartridges) { return {0.2f * static_cast<float>(cartridges), 3}; }

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Object> bonus;
    engine::Ref<engine::Object> Dpm;
};
