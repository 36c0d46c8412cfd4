/*
 * Flips the target when the countdown ends, then refills it with the time that belongs to the new
 * state.
 */
#include "race/helpers/switcher.h"

#include "engine/core/time.h"

void switcher::onFrame() {
    timer -= engine::time::frame();
    if (timer > 0)
        return;
    on = !on;
    GO->setActive(on);
    timer = on ? active : deactive;
}
