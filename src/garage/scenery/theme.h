#pragma once

#include "engine/draw/sprite.h"

/// Tints its object's sprite in the colour theme.
class Theme : public engine::Behaviour {
public:
    /// The theme has colours 0 and 1; any other number leaves the sprite alone.
    explicit Theme(int colorNumber = 0) : ColorNum(colorNumber) {}

private:
    void onStart() override;
    void onFrame() override;
    void paint();

    engine::Ref<engine::Sprite> Sprite;
    int ColorNum;
};
