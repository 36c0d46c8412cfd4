#pragma once

#include "engine/core/component.h"

/// Hides its object `time` seconds after each showing.
class deactivator : public engine::Behaviour {
public:
    explicit deactivator(float seconds) : time(seconds) {}

    float time;
    float timer = 0;

private:
    void onEnable() override { timer = time; }
    void onFrame() override;
};
