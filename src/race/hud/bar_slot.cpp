/*
 * Cuts the x scale back to longest_ and leaves the y scale as it was.
 */
#include "race/hud/bar_slot.h"

using namespace engine;

void BarSlot::onLateFrame() {
    const Vec2 scale = object().localScale();
    if (scale.x > longest_)
        object().setLocalScale({longest_, scale.y});
}
