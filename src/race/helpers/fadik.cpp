/*
 * Restores the alpha and the wait on each enable, then lowers the alpha frame by frame.
 */
#include "race/helpers/fadik.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

using namespace engine;

void fadik::onEnable() {
    sprite->color.a = 1;
    waittimer = wait;
}

void fadik::onFrame() {
    waittimer -= time::frame();
    if (waittimer > 0)
        return;
    float& alpha = sprite->color.a;
    // The clamp makes the alpha land on exactly 0, which the test below relies on.
    alpha = clamp01(alpha - speed * time::frame());
    if (alpha == 0 && destroy)
        object().destroy();
}
