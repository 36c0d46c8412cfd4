#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace engine {

/// A picture in the world. The picture's right is the object's +x, and its top the object's +y.
class Sprite : public Drawable {
public:
    explicit Sprite(Picture shown = {}, Vec2 localSize = {}, Color tint = colors::white);

    Picture picture;
    /// In local units. A side left at 0 follows the picture's shape; with both at 0, `Picture::pixelsPerUnit` decides.
    Vec2 size;
    /// The point of the picture that sits on the object: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 pivot{0.5f, 0.5f};

    /// Above 0, the picture is cut into nine equal pieces and only the middle ones stretch.
    /// The corners are drawn this large, in local units.
    float corner = 0;
    /// How many times the picture repeats along each axis, and how many repeats it is slid towards -x and -y.
    Vec2 textureScale{1, 1};
    Vec2 textureOffset;
    /// Under a parent stretched more one way than the other, shrink the longer side back.
    bool keepShape = false;

    /// `size` with its open sides filled in.
    Vec2 drawnSize() const;
    /// The box that it covers in the world.
    Bounds bounds() const;

    void draw(Canvas& canvas) const override;
};

} // namespace engine
