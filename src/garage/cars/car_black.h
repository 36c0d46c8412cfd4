#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

/// Blacks out its object's sprite while the chosen car is locked.
class CarBlack : public engine::Behaviour {
    void onWake() override;
    void onEnable() override;
    void onFrame() override;

    engine::Ref<engine::Sprite> sprite;
};
