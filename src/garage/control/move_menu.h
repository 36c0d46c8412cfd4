#pragma once

#include "engine/core/object.h"
#include "engine/physics/body.h"

#include <optional>

/// Hangs the camera on a spring, so that screens slide into place and give a little under a finger.
class MoveMenu : public engine::Behaviour {
public:
    MoveMenu(engine::Body& sprung, engine::Object& mark, float strength) : blue(sprung), target1(mark), k(strength) {}

private:
    void onStart() override;
    void onStep() override;
    void onFrame() override;

    engine::Ref<engine::Body> blue;
    engine::Ref<engine::Object> target1;
    float k;
    /// Where it was when the storage opened.
    std::optional<engine::Vec2> lastpos;
};
