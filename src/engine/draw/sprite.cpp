/*
 * Draws a picture placed by its object's transform. `drawnSize` fills in open sides, `localBox`
 * sets the pivot on the object, and `bounds` and `draw` both start from that box. `draw` drops
 * what is flattened or out of sight, then cuts the picture into nine pieces if it has a corner, or
 * else lays out its repeats. Texture scale and offset play no part in the nine-piece case.
 */
#include "engine/draw/sprite.h"

#include "engine/draw/canvas.h"
#include "engine/draw/stage.h"

#include <algorithm>

namespace engine {

namespace {

/// Calls `visit(from, to, uvFrom, uvTo)` for each repeat of a picture along a side that runs from 0 to 1.
template <class Visit>
void eachRepeat(float repeats, float offset, Visit visit) {
    // Taking off the floor brings any offset into 0 to 1, so -0.25 acts as 0.75.
    const float phase = offset - std::floor(offset);
    // With 2 repeats and an offset of 0.25 there are three pieces: 0 to 0.375 shows the picture
    // from 0.25 to 1, 0.375 to 0.875 shows all of it, and 0.875 to 1 shows its first quarter.
    for (int n = 0; static_cast<float>(n) < phase + repeats; ++n) {
        const float start = static_cast<float>(n) - phase;
        const float from = std::max(start, 0.f);
        const float to = std::min(start + 1, repeats);
        if (from < to)
            visit(from / repeats, to / repeats, from - start, to - start);
    }
}

Bounds localBox(const Sprite& sprite) {
    const Vec2 size = sprite.drawnSize();
    const Vec2 low = -(size * sprite.pivot);
    return {low, low + size};
}

} // namespace

Sprite::Sprite(Picture shown, Vec2 localSize, Color tint) : picture(shown), size(localSize) {
    color = tint;
}

Vec2 Sprite::drawnSize() const {
    // Without a picture there is no shape to follow, so open sides stay 0.
    if ((size.x != 0 && size.y != 0) || !picture)
        return size;
    const Vec2 pixels = picture.pixels();
    if (size.isZero())
        return pixels / Picture::pixelsPerUnit;
    // A picture of 64 by 32 pixels with a width of 2 gets a height of 1.
    return pixels * (size.x != 0 ? size.x / pixels.x : size.y / pixels.y);
}

Bounds Sprite::bounds() const {
    return object().transform().around(localBox(*this));
}

void Sprite::draw(Canvas& canvas) const {
    if (!canvas.select(picture, blend))
        return;
    const Affine placed = object().drawnTransform();
    const Affine toPixels = canvas.view() * (keepShape ? withEvenAxes(placed) : placed);
    const Vec2 stretch{toPixels.xAxis.length(), toPixels.yAxis.length()};
    // An axis of no length has nothing to show, and the corner's size below divides by both.
    if (stretch.x == 0 || stretch.y == 0)
        return;

    const Bounds box = localBox(*this);
    if (!Canvas::inSight(toPixels, box))
        return;
    if (corner > 0) {
        // Undoes uneven stretching for the corners. At 200 by 100 pixels per unit the factors are
        // 0.5 and 1, so a corner of 0.1 is 10 pixels each way.
        const Vec2 square = Vec2{1 / stretch.x, 1 / stretch.y} * std::min(stretch.x, stretch.y);
        return canvas.sliced(toPixels, box, square * corner, box, color);
    }
    eachRepeat(textureScale.y, textureOffset.y, [&](float bottom, float top, float v0, float v1) {
        eachRepeat(textureScale.x, textureOffset.x, [&](float left, float right, float u0, float u1) {
            const Bounds piece{box.min + box.size() * Vec2{left, bottom}, box.min + box.size() * Vec2{right, top}};
            canvas.box(toPixels, piece, {{u0, v0}, {u1, v1}}, color);
        });
    });
}

} // namespace engine
