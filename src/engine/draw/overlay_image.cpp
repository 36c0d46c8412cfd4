/*
 * Draws a picture, or a share of it, in an area of the screen. `draw` settles the box and the
 * transform, then hands both to `drawFilled`, once for each outline copy and once for the picture
 * itself. `drawFilled` picks a pie, a nine-piece cut or a plain box.
 */
#include "engine/draw/overlay_image.h"

#include "engine/draw/canvas.h"
#include "engine/draw/stage.h"

#include <algorithm>

namespace engine {

namespace {

/// In fractions of the screen's height.
constexpr float outlineWidth = 0.003f;

/// A pie from twelve o'clock, an eighth at a time so that every piece's far edge lies along one side of the box.
void drawPie(Canvas& canvas, const Affine& toPixels, Bounds box, float share, Color color) {
    const auto corner = [&](Vec2 unit) {
        return Corner{toPixels.point(unit * box.max), {(1 + unit.x) / 2, (1 - unit.y) / 2}, color};
    };
    // Dividing by the larger component pushes the direction out to the edge of the unit square: at
    // 45 degrees (0.71, 0.71) becomes (1, 1).
    const auto rim = [&](float clockwise) {
        const Vec2 way = heading(90 - clockwise);
        return corner(way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    // A share of 0.3 gives 2.4 eighths, so three pieces are drawn, and the last runs only from 90
    // to 108 degrees.
    for (int eighth = 0; static_cast<float>(eighth) < share * 8; ++eighth) {
        const float from = static_cast<float>(eighth) * 45;
        const Corner last = rim(std::min(from + 45, share * 360));
        canvas.quad({corner({}), rim(from), last, last});
    }
}

void drawFilled(Canvas& canvas, const OverlayImage& image, const Affine& toPixels, Bounds box, Color color) {
    const float share = clamp01(image.fillAmount);
    if (image.fill == OverlayImage::Fill::Clockwise && share < 1)
        return drawPie(canvas, toPixels, box, share, color);
    const Vec2 filled = image.fill == OverlayImage::Fill::FromBottom ? Vec2{1, share} : Vec2{share, 1};
    const Bounds clip{box.min, box.min + box.size() * filled};
    if (image.corner > 0)
        canvas.sliced(toPixels, box, Vec2{1, 1} * image.corner * screenPixels().y, clip, color);
    else
        canvas.box(toPixels, clip, {{}, filled}, color);
}

} // namespace

OverlayImage::OverlayImage(Picture shown, Rect where, Color tint) : picture(shown), area(where) {
    color = tint;
}

void OverlayImage::setUpperAnchor(Vec2 anchor) {
    const float bottom = area.y + area.h;
    // The area's y runs downward. With y 0.2 and h 0.3 the bottom is 0.5, and an anchor at 0.9
    // gives y 0.1 and h 0.4.
    area = {area.x, 1 - anchor.y, anchor.x - area.x, bottom - (1 - anchor.y)};
}

void OverlayImage::draw(Canvas& canvas) const {
    if (!canvas.select(picture, blend) || !(fillAmount > 0))
        return;
    Bounds box = extentOf(area);
    if (keepShape) {
        const Vec2 pixels = picture.pixels();
        // Half sizes are compared: a square picture in a box of 100 by 50 comes out 50 by 50.
        box.max = pixels * std::min(box.max.x / pixels.x, box.max.y / pixels.y);
        box.min = -box.max;
    }
    const Affine toPixels = centredOn(area);
    if (outline.a > 0) {
        // Four copies shifted diagonally go first, so that the picture covers all but their rim.
        for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            Affine shifted = toPixels;
            shifted.origin += side * outlineWidth * screenPixels().y;
            drawFilled(canvas, *this, shifted, box, outline);
        }
    }
    drawFilled(canvas, *this, toPixels, box, color);
}

} // namespace engine
