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

/// Marks a piece of the interface with how a theme may paint it. The one theme there is asks for none of this.
class InterfacePainter : public engine::Behaviour {
public:
    explicit InterfacePainter(engine::Sprite& painted) : sprite(painted) {}

    engine::Ref<engine::Sprite> sprite;
    bool DontChangeAlfa = false;
    bool WhiteFon = false;
};
