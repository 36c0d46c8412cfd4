#pragma once

#include "engine/core/object.h"

/// Switches another object on and off, every `time` seconds.
class Blinking : public engine::Behaviour {
public:
    Blinking(engine::Object& target, float seconds) : go(target), time(seconds) {}

    engine::Ref<engine::Object> go;
    float time;
    float timer = 0;

private:
    void onFrame() override;
};
