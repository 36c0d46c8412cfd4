#pragma once

#include "engine/core/component.h"

namespace engine {

/// Leaves its object's branch undrawn while an area around the object is out of the camera's view: for a scene that
/// lays out many screens side by side and looks at one at a time.
class InView : public Component {
public:
    /// In the object's own units; half the area's width and height.
    explicit InView(Vec2 halfSize) : halfSize_(halfSize) {}

private:
    void onLateFrame() override;

    Vec2 halfSize_;
};

} // namespace engine
