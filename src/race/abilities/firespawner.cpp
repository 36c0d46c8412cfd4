/*
 * Counts frame ticks and spawns a copy of the template whenever `DPM` of them have passed,
 * starting the count afresh each time it is enabled.
 */
#include "race/abilities/firespawner.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "race/ticks.h"

using namespace engine;

void firespawner::onStart() {
    if (down)
        angle = 90;
    if (up)
        angle = -90;
    // Added after `up` and `down` have set the angle, since they would overwrite it.
    if (invert)
        angle += 180;
}

void firespawner::onEnable() {
    timerBarrel = usedelay ? 0 : DPM;
}

void firespawner::onFrame() {
    constexpr int sputterPercent = 5;
    timerBarrel += frameTicks();
    if (timerBarrel < DPM)
        return;
    if (userandom && random::integer(0, 100) < sputterPercent) {
        // Starting below 0 makes the next try wait 1 to 5 ticks longer than `DPM`.
        timerBarrel = static_cast<float>(-random::integer(1, 5));
        return;
    }
    spawn(fire, object().position(), angle + object().quaternionZ());
    timerBarrel = 0;
}
