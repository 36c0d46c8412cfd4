/*
 * Reads the thumb's tilt from the touches in the joystick's zone, and draws the knob at that tilt.
 */
#include "shooter/hud/joystick.h"

#include "engine/engine.h"
#include "shooter/hud/zones.h"

#include <algorithm>

using namespace engine;

std::optional<Vec2> joystick::tilt() {
    // With several touches in the zone, the last one counts.
    std::optional<Vec2> result;
    for (const Touch& touch : input::touches())
        if (shooter_zones::holds(shooter_zones::joystick, touch))
            result = touch.position - centre;
    return result;
}

void JSize::onStart() {
    I = object().get<OverlayImage>();
    I->setUpperAnchor(joystick::centre * 2);
}

void JoystickKnob::onStart() {
    knob_ = object().get<OverlayImage>();
}

void JoystickKnob::onFrame() {
    // In screen heights, so that the knob's reach is a circle.
    constexpr float reach = joystick::centre.y / 2;
    const Vec2 tilt = joystick::tilt().value_or(Vec2{}) * Vec2{screen::aspect(), 1};
    // Past the reach, the knob keeps its direction and stops at the rim.
    const Vec2 shift = tilt.normalized() * std::min(tilt.length(), reach);

    Rect& area = knob_->area;
    area.x = joystick::centre.x + shift.x / screen::aspect() - area.w / 2;
    // The area runs down the screen from its corner, while the tilt runs up.
    area.y = 1 - (joystick::centre.y + shift.y) - area.h / 2;
}
