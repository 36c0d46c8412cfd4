#pragma once

#include "engine/draw/sprite.h"

/// Shows a sprite at full strength for `wait` seconds, then fades it out and destroys its own object.
class fadik : public engine::Behaviour {
public:
    explicit fadik(engine::Sprite& faded, float waitSeconds = 0, float alphaPerSecond = 1)
        : sprite(faded), speed(alphaPerSecond), wait(waitSeconds) {}

    engine::Ref<engine::Sprite> sprite;
    float speed;
    float wait;
    bool destroy = true;

private:
    void onEnable() override;
    void onFrame() override;

    float waittimer = 0;
};
