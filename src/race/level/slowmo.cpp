/*
 * Sets the time scale from the level status each frame. The wind-down after a defeat ends in a
 * scene load, while the one after a win only slows.
 */
#include "race/level/slowmo.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "profile/levels/level_info.h"
#include "race/ticks.h"

using namespace engine;

namespace {

constexpr float slowMotion = 0.7f;

/// The frame time carries the scale, so the scale shrinks geometrically and never quite reaches 0.
void windDown() {
    // In real time, going from 0.5 to 0.04 takes ln(12.5) / 1.2, about 2.1 seconds.
    time::setScale(time::scale() - 1.2f * time::frame());
}

} // namespace

void Slowmo::onFrame() {
    const std::string& now = LevelInfo::LevelStatus;
    if (now == status::Won) {
        windDown();
    } else if (now == status::LostRestart || now == status::LostMenu) {
        windDown();
        if (time::scale() <= standstill)
            scene::load(now == status::LostRestart ? scene::number() : 0);
    } else if (now == status::Playing) {
        if (Slow > 0) {
            // Ticks are of slowed time: 100 of them last 100 / 50 / 0.7, about 2.9 real seconds.
            Slow -= frameTicks();
            time::setScale(slowMotion);
        } else if (time::scale() == slowMotion) {
            // Only a scale of exactly 0.7 is put back, so one set elsewhere is left alone.
            time::setScale(1);
        }
    }
}
