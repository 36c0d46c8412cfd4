#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

/// An orthographic view, centred on its object. The scene is seen through the camera that was enabled last.
class Camera : public Component {
public:
    explicit Camera(float worldHalfHeight, float rollDegrees = 0) : halfHeight(worldHalfHeight), roll(rollDegrees) {}

    /// Null in a scene without one.
    static Camera* current();

    float halfHeight;
    /// Turns the view and not the object: at -90, world +x is up on the screen.
    float roll;
    Color background = colors::black;

    /// Half the view's width and height, in world units.
    Vec2 halfSize() const;
    /// Screen points are fractions with y from the bottom, as touches are.
    Vec2 screenToWorld(Vec2 point) const;
    Vec2 worldToScreen(Vec2 point) const;

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
