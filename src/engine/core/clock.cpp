/*
 * Adds each frame's time to a store that physics steps of 0.02 s are taken from. Call `beginFrame`
 * once, then `nextStep` until it returns false; that last call also clears `stepping`, so
 * `time::frame` gives the frame's length again instead of the step's.
 */
#include "engine/core/clock.h"

#include "engine/core/geometry.h"
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

namespace {
// A stall of 0.5 s counts as 0.1 s of game time at scale 1, about five steps instead of 25.
constexpr double longestFrame = 0.1;
constexpr double stepSeconds = 0.02;
/// Keeps a sum of frame times that falls a hair short from putting a step off.
constexpr double slack = 1e-7;
} // namespace

void Clock::beginFrame(double realSeconds) {
    const double unscaled = std::clamp(realSeconds, 0.0, longestFrame);
    const double scaled = unscaled * scale;
    unscaledFrame = static_cast<float>(unscaled);
    frame = static_cast<float>(scaled);
    real += realSeconds;
    game += scaled;
    unstepped_ += scaled;
}

bool Clock::nextStep() {
    stepping = scale > 0 && unstepped_ >= stepSeconds - slack;
    if (stepping) {
        unstepped_ -= stepSeconds;
        ++steps;
    }
    return stepping;
}

float Clock::stepShare() const {
    // After a 0.05 s frame from an empty store, two steps leave 0.01 s, a share of 0.5. The slack
    // can leave the store just below zero, hence the clamp.
    return clamp01(static_cast<float>(unstepped_ / stepSeconds));
}

float time::frame() {
    const Clock& clock = Clock::get();
    return clock.stepping ? step : clock.frame;
}

float time::unscaledFrame() {
    return Clock::get().unscaledFrame;
}

double time::game() {
    return Clock::get().game;
}

float time::scale() {
    return Clock::get().scale;
}

void time::setScale(float scale) {
    Clock::get().scale = std::max(scale, 0.f);
}

} // namespace engine
