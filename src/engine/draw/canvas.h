#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

#include <array>
#include <string>

namespace engine {

/// A corner of something drawn: where on the screen, in pixels, and where on the picture, from its top left.
struct Corner {
    Vec2 at;
    Vec2 uv;
    Color color;
};

Bounds boundsOf(const std::array<Corner, 4>& corners);

/// What drawables draw on.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// From the world to the screen's pixels.
    virtual const Affine& view() const = 0;
    /// Chooses the picture for the quads that follow. False means that they need not be drawn.
    virtual bool select(Picture picture, Blend blend) = 0;
    /// The corners go round the quad. One that lies off the screen costs next to nothing.
    virtual void quad(const std::array<Corner, 4>& corners) = 0;
    /// A line of text that fills `box`. The transform's unit is the font's size.
    virtual void text(const std::string& line, bool bold, const Affine& toPixels, Bounds box, Color color) = 0;
    virtual bool drawsText() const = 0;

    /// Draws the piece `uv` of the picture over `box`; both have y upward.
    void box(const Affine& toPixels, Bounds box, Bounds uv, Color color);
    /// Stretches the picture over `box`, all but its four corners of size `corner`. Only the part in `clip` is drawn.
    void sliced(const Affine& toPixels, Bounds box, Vec2 corner, Bounds clip, Color color);
    /// Whether some of `box` may fall on the screen. Most of a scene is out of sight, and not worth cutting into quads.
    static bool inSight(const Affine& toPixels, Bounds box);
};

constexpr Bounds wholePicture{{0, 0}, {1, 1}};

/// From a space in pixels with y upward, centred on `area`, to the screen's pixels.
Affine centredOn(Rect area);
/// The area in that space.
Bounds extentOf(Rect area);

} // namespace engine
