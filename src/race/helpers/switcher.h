#pragma once

#include "engine/core/object.h"

/// Shows another object for `active` seconds and hides it for `deactive`, in turn.
class switcher : public engine::Behaviour {
public:
    switcher(engine::Object& target, float secondsOn, float secondsOff)
        : GO(target), active(secondsOn), deactive(secondsOff) {}

    engine::Ref<engine::Object> GO;
    float active;
    float deactive;
    float timer = 0;
    bool on = false;

private:
    void onFrame() override;
};
