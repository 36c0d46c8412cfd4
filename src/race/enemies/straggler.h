#pragma once

#include "engine/core/object.h"

/// Takes a vehicle off the road once all of it has dropped behind the view, or it has got away ahead.
/// `Delete` would do so with a truck's nose still on the screen, and to an overtaker before it has begun.
class Straggler : public engine::Behaviour {
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Object> camera_;
};
