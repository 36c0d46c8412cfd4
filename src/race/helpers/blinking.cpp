/*
 * Counts down by frame time and flips the target at zero; with timer left at 0, the first frame
 * already flips it.
 */
#include "race/helpers/blinking.h"

#include "engine/core/time.h"

void Blinking::onFrame() {
    timer -= engine::time::frame();
    if (timer > 0)
        return;
    go->setActive(!go->active());
    timer = time;
}
