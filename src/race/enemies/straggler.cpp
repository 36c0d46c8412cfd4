/*
 * Each frame compares the object's x with the main camera's and destroys the object outside the
 * window from -5.2 to 6.5 units.
 */
#include "race/enemies/straggler.h"

#include "engine/core/scene.h"

using namespace engine;

void Straggler::onStart() {
    camera_ = requireNamed("Main Camera");
}

void Straggler::onFrame() {
    constexpr float behind = -5.2f;
    // Just past the spawn line.
    constexpr float ahead = 6.5f;
    const float lead = object().x() - camera_->x();
    if (lead < behind || lead > ahead)
        object().destroy();
}
