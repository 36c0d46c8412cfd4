/*
 * Cuts boxes and nine-piece pictures into quads for a `Canvas` to draw. `sliced` splits each axis
 * into spans with `slices` and sends the pairs that are not empty through `box`, which ends in the
 * virtual `quad`. Boxes and picture pieces have y upward here, and `box` turns the picture's y
 * over for the corners.
 */
#include "engine/draw/canvas.h"

#include "engine/draw/stage.h"

#include <algorithm>

namespace engine {

namespace {

struct Span {
    float from, to, uvFrom, uvTo;
};

/// One side of a nine-piece picture: two fixed ends and a stretched middle, cut down to the clip.
std::array<Span, 3> slices(float low, float high, float corner, float clipLow, float clipHigh) {
    const std::array edges{low, low + corner, high - corner, high};
    std::array<Span, 3> spans{};
    for (std::size_t n = 0; n < spans.size(); ++n) {
        const float from = std::max(edges[n], clipLow);
        const float to = std::min(edges[n + 1], clipHigh);
        // Each span covers a third of the picture, and clipping moves the uv along with the edge.
        // For 0 to 100 with corners of 10, clipped at 55, the middle runs from 10 to 55 and its uv
        // from 1/3 to (1 + 45/80) / 3, about 0.52.
        const auto uv = [&](float at) {
            return (static_cast<float>(n) + (at - edges[n]) / (edges[n + 1] - edges[n])) / 3;
        };
        // A span that is clipped away or has no length stays all zeros, which `sliced` skips. The
        // test also keeps `uv` from dividing by a zero length.
        if (from < to)
            spans[n] = {from, to, uv(from), uv(to)};
    }
    return spans;
}

} // namespace

Bounds boundsOf(const std::array<Corner, 4>& corners) {
    // The braced list selects the `std::minmax` that returns copies, not references to
    // temporaries.
    const auto [left, right] = std::minmax({corners[0].at.x, corners[1].at.x, corners[2].at.x, corners[3].at.x});
    const auto [top, bottom] = std::minmax({corners[0].at.y, corners[1].at.y, corners[2].at.y, corners[3].at.y});
    return {{left, top}, {right, bottom}};
}

void Canvas::box(const Affine& toPixels, Bounds box, Bounds uv, Color color) {
    quad({{{toPixels.point({box.min.x, box.max.y}), {uv.min.x, 1 - uv.max.y}, color},
           {toPixels.point(box.max), {uv.max.x, 1 - uv.max.y}, color},
           {toPixels.point({box.max.x, box.min.y}), {uv.max.x, 1 - uv.min.y}, color},
           {toPixels.point(box.min), {uv.min.x, 1 - uv.min.y}, color}}});
}

void Canvas::sliced(const Affine& toPixels, Bounds whole, Vec2 corner, Bounds clip, Color color) {
    const Vec2 size = whole.size();
    // One factor shrinks both sides of the corner, so it keeps its shape when the box is too small
    // for it. Corners of 8 by 8 in a box 10 wide and 40 high become 5 by 5, and the middle column
    // vanishes.
    corner = corner * std::min({1.f, size.x / 2 / corner.x, size.y / 2 / corner.y});
    for (const Span& y : slices(whole.min.y, whole.max.y, corner.y, clip.min.y, clip.max.y))
        for (const Span& x : slices(whole.min.x, whole.max.x, corner.x, clip.min.x, clip.max.x))
            if (x.from < x.to && y.from < y.to)
                box(toPixels, {{x.from, y.from}, {x.to, y.to}}, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}}, color);
}

bool Canvas::inSight(const Affine& toPixels, Bounds box) {
    // A pixel to spare, as the quads cut from the box are rounded on their own.
    const Vec2 screen = screenPixels();
    return toPixels.around(box).overlaps({{-1, -1}, screen + Vec2{1, 1}});
}

Affine centredOn(Rect area) {
    return Affine::from(area.centre() * screenPixels(), 0, {1, -1});
}

Bounds extentOf(Rect area) {
    const Vec2 half = Vec2{area.w, area.h} * screenPixels() / 2;
    return {-half, half};
}

} // namespace engine
