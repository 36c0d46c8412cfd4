#pragma once

#include "engine/draw/overlay_image.h"
#include "profile/main_menu.h"

#include <optional>

namespace joystick {

/// In fractions of the screen, y from the bottom.
constexpr engine::Vec2 centre{0.5f * MainMenu::joystickSize, 0.75f * MainMenu::joystickSize};

/// From the centre to the newest finger in the joystick's zone, if there is one.
std::optional<engine::Vec2> tilt();

} // namespace joystick

/// Sizes the joystick's picture, whose bottom left corner is the screen's, around the joystick's centre.
class JSize : public engine::Behaviour {
    void onStart() override;

    engine::Ref<engine::OverlayImage> I;
};

/// Keeps its object's picture under the steering thumb, as far as the joystick's rim.
class JoystickKnob : public engine::Behaviour {
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::OverlayImage> knob_;
};
