/*
 * Lets the pull change the speed and the speed change the angle, then sets the object's angle
 * relative to startAngle.
 */
#include "race/helpers/shaking.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

using namespace engine;

void shaking::onFrame() {
    if (V ? curAngle > Angle : curAngle < -Angle)
        V = !V;
    const float pull = V ? 1 : -1;
    // The limit counts along the pull only, so speed left over from the other direction is still
    // braked.
    if (curSpeed * pull < Speed)
        curSpeed += pull * inertiaSpeed * time::frame();
    curAngle += curSpeed * time::frame();
    object().setLocalAngle(startAngle + curAngle);
}
