#pragma once

#include "engine/core/shared.h"
#include "engine/draw/sprite.h"

/// Drives a sprite's alpha from fade levels, 0 to 100, that all fades share.
class FADE : public engine::Behaviour {
public:
    explicit FADE(engine::Sprite& faded, float levelsPerSecond = 1) : sprite(faded), speed(levelsPerSecond) {}

    /// The fade-out level, which counts down.
    static inline float& F = engine::shared(0.f);
    /// The fade-in level, which counts up.
    static inline float& B = engine::shared(0.f);
    /// Seconds for which the sprite is held transparent.
    static inline float& pause = engine::shared(0.f);

    engine::Ref<engine::Sprite> sprite;
    float speed;
    /// Follows `F` instead of `B`.
    bool Fade_ = false;

private:
    void onFrame() override;
};
