#pragma once

#include "engine/core/object.h"

/// Clears its object away after a time, or once it is off the screen along x.
/// The distances are measured from the object tagged "MainCamera".
///
///     shot.add<Delete>(Delete::When{.timer = 3, .up = true});
class Delete : public engine::Behaviour {
public:
    struct When {
        /// Seconds; 0 sets no limit.
        float timer = 0;
        /// More than 4 behind the camera.
        bool down = true;
        /// More than 3 behind.
        bool downbull = false;
        /// More than 3.8 ahead.
        bool up = false;
    };

    Delete() = default;
    explicit Delete(When rules) : when(rules) {}

    When when;

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Object> cam;
};
