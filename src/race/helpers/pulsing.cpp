/*
 * Moves A up or down by real time, turns it round at either limit and copies it to the sprite.
 */
#include "race/helpers/pulsing.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

using namespace engine;

void Pulsing::onStart() {
    sprite = object().get<Sprite>();
}

void Pulsing::onFrame() {
    A += (bl ? speed : -speed) * time::unscaledFrame();
    if (A >= max) {
        bl = false;
        A = max;
    }
    if (A <= min) {
        bl = true;
        A = min;
    }
    // Limits outside 0 to 1 work too: the sprite then rests at full or no alpha for part of the
    // swing.
    sprite->color.a = clamp01(A);
}
