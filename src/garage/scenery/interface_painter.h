#pragma once

#include "engine/draw/sprite.h"

/// Marks a piece of the interface with how a theme may paint it. The one theme there is asks for none of this.
class InterfacePainter : public engine::Behaviour {
public:
    explicit InterfacePainter(engine::Sprite& painted) : sprite(painted) {}

    engine::Ref<engine::Sprite> sprite;
    bool DontChangeAlfa = false;
    bool WhiteFon = false;
};
