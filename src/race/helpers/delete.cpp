/*
 * Books a timed destruction at the start if one is set, then compares the object's x with the
 * camera's each frame. Without a camera only the timer can clear the object.
 */
#include "race/helpers/delete.h"

#include "engine/core/scene.h"

using namespace engine;

void Delete::onStart() {
    cam = findTagged("MainCamera");
    if (when.timer != 0)
        object().destroyAfter(when.timer);
}

void Delete::onFrame() {
    if (!cam)
        return;
    const float dist = object().x() - cam->x();
    if ((when.down && dist < -4) || (when.downbull && dist < -3) || (when.up && dist > 3.8f))
        object().destroy();
}
