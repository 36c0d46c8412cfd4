#include "shooter/hud/zones.h"

using namespace engine;

namespace {

/// Less than a pixel, and more than the rounding of a sum of fractions.
constexpr float hair = 1e-5f;

bool within(float value, float from, float to) {
    return (from < hair || value > from + hair) && (to > 1 - hair || value < to - hair);
}

} // namespace

bool shooter_zones::holds(Rect zone, const Touch& touch) {
    return within(touch.position.x, zone.x, zone.x + zone.w) && within(1 - touch.position.y, zone.y, zone.y + zone.h);
}
