#pragma once

#include "engine/draw/drawable.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// UTF-8 text in a box. It breaks at "\n", wraps at spaces when `wrap` is set, and shrinks until it fits the box.
/// Setting the same text again costs nothing.
class Text : public Drawable {
public:
    ~Text() override;

    std::string text;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bold = true;
    bool wrap = false;
    /// A drop shadow, for text over a busy picture.
    bool shadow = false;

    /// Where it is drawn, in screen fractions; nothing when it is empty or out of view.
    std::optional<Rect> drawnBox() const;
    /// How far it had to shrink: 1 when it fits at its full size.
    float shrinkage() const;

    void draw(Canvas& canvas) const override;

protected:
    explicit Text(std::string shown);

    /// Where the text's box lies. Its units have y upward and their origin at the box's centre.
    struct Frame {
        Affine toScreenPixels;
        Vec2 box;
        float em;
    };
    virtual Frame frame() const = 0;

private:
    struct Layout;
    const Layout& layOut(const Frame& frame) const;
    mutable std::unique_ptr<Layout> layout_;
};

/// Text in the world, turned and scaled with its object. An uneven stretch changes its box but not its letters.
class WorldText : public Text {
public:
    explicit WorldText(std::string shown = {}, float emSize = 0.15f, Vec2 localBox = {});

    /// The font size, in local units.
    float size;
    /// Centred on the object. A side left at 0 sets no limit, and the text aligns to the object itself.
    Vec2 box;

private:
    Frame frame() const override;
};

/// Text fixed to the screen. It wraps unless told not to.
class OverlayText : public Text {
public:
    explicit OverlayText(Rect where, std::string shown = {});

    Rect area;
    /// In pixels. Left at 0, the size is `relativeSize` of the screen's width.
    int fontSize = 0;
    float relativeSize = 0.04f;

private:
    Frame frame() const override;
};

} // namespace engine
