/*
 * Counts down the time that onEnable refills, so an object shown again gets its full time.
 */
#include "race/helpers/deactivator.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

void deactivator::onFrame() {
    timer -= engine::time::frame();
    if (timer <= 0)
        object().hide();
}
