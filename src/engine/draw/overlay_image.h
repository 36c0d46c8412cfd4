#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace engine {

/// A picture fixed to the screen, whatever its object's position.
class OverlayImage : public Drawable {
public:
    enum class Fill { FromLeft, FromBottom, Clockwise };

    OverlayImage(Picture shown, Rect where, Color tint = colors::white);

    Picture picture;
    Rect area;
    /// Moves the top right corner to a point given with y from the bottom; the bottom left corner stays.
    void setUpperAnchor(Vec2 anchor);

    /// Fit the picture inside the area instead of stretching it.
    bool keepShape = false;
    /// As `Sprite::corner`, in fractions of the screen's height. It does not go with `Fill::Clockwise`.
    float corner = 0;

    /// The share of the picture that is drawn, 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;
    /// A thin rim around the filled part.
    Color outline = colors::clear;

    void draw(Canvas& canvas) const override;
};

} // namespace engine
