/*
 * Each frame turns the shared level chosen by `Fade_` into the sprite's alpha, a hundredth per
 * level, unless `pause` holds it at 0.
 */
#include "race/level/fade.h"

#include "engine/core/time.h"

using namespace engine;

void FADE::onFrame() {
    float& alpha = sprite->color.a;
    if (pause > 0) {
        pause -= time::frame();
        alpha = 0;
    } else if (Fade_ && F > 0) {
        F -= speed * time::frame();
        alpha = F * 0.01f;
    } else if (!Fade_ && B < 100) {
        B += speed * time::frame();
        alpha = B * 0.01f;
    }
    // A level of 150 stays fully opaque until it has counted down past 100.
    alpha = clamp01(alpha);
}
