#pragma once

#include "engine/draw/sprite.h"

/// Swings the alpha of its object's sprite between two levels. It runs on real time, so a pause does not stop it.
class Pulsing : public engine::Behaviour {
public:
    Pulsing(float alphaPerSecond, float lowest, float highest) : speed(alphaPerSecond), min(lowest), max(highest) {}

    float speed;
    float min;
    float max;

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Sprite> sprite;
    float A = 0;
    /// The alpha is rising.
    bool bl = true;
};
