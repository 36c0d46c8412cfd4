#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

#include <vector>

namespace engine {

/// A ribbon along the path that the object took, fading towards its tail.
class Trail : public Drawable {
public:
    Trail(float worldWidth, float lifeSeconds, Color tint = colors::white);

    /// Stretched along the ribbon, its left edge at the object.
    Picture picture = Picture::solid();
    float width;
    float widthMultiplier = 1;
    /// The width at the tail, as a multiple of the width at the head.
    float taper = 1;
    float seconds;

    void draw(Canvas& canvas) const override;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void onDisable() override;
    void onLateFrame() override;

    std::vector<Mark> marks_;
};

} // namespace engine
