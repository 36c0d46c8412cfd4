/*
 * Breaks text into lines, shrinks it until it fits its box, and draws it. A subclass's `frame`
 * gives the transform, the box and the letter size in pixels; `layOut` turns the box into
 * multiples of the letter size and keeps the result until the text, its style or the box changes.
 * `drawnBox` and `draw` walk the same lines through `eachLine`, so the reported box matches what
 * is drawn. The layout needs a text that is not empty and a letter size above 0, which each caller
 * checks first.
 */
#include "engine/draw/text.h"

#include "engine/draw/canvas.h"
#include "engine/draw/fonts.h"
#include "engine/draw/stage.h"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

constexpr float shrinkStep = 0.96f;
constexpr float smallestShrinkage = 0.2f;
/// In multiples of the font's size.
constexpr Vec2 shadowOffset{0.05f, -0.06f};

struct Line {
    std::string text;
    float width;
};

/// `limit` is in multiples of the font's size; 0 breaks only where the text itself does.
std::vector<Line> breakLines(const std::string& text, bool bold, float limit) {
    Fonts& fonts = Fonts::get();
    std::vector<Line> lines;
    std::istringstream paragraphs(text);
    // An empty paragraph still yields an empty line, which keeps its height in the layout.
    for (std::string rest; std::getline(paragraphs, rest);) {
        for (;;) {
            std::string line = rest;
            float width = fonts.width(line, bold);
            // Drops one word at a time from the end until the line fits. A single word wider than
            // the limit has no space left to break at and stays whole.
            for (std::size_t space; limit > 0 && width > limit && (space = line.rfind(' ')) != std::string::npos;) {
                line.resize(space);
                width = fonts.width(line, bold);
            }
            // Counts the space at the break as well. From "one two three" cut to "one two", 8
            // characters go and "three" is left. It is at least 1, so the loop always moves on.
            const std::size_t taken = line.size() + 1;
            lines.push_back({std::move(line), width});
            if (taken >= rest.size())
                break;
            rest.erase(0, taken);
        }
    }
    return lines;
}

/// Where a length starts when it is put at the low end, the middle or the high end (0, 1, 2) of some room.
float alignedStart(float length, float room, int place) {
    // A length of 2 in a room of 10 starts at -5, -1 or 3. With no room it starts at 0, -1 or -2,
    // so the text is aligned about the origin itself.
    return (room - length) * static_cast<float>(place) / 2 - room / 2;
}

} // namespace

struct Text::Layout {
    std::string text;
    bool bold, wrap;
    /// The box, in multiples of the font's full size.
    Vec2 room;

    std::vector<Line> lines;
    float shrinkage = 1;

    void fit();
    /// Calls `visit(text, box)` for each line that is not empty. Boxes are in multiples of the shrunk size.
    template <class Visit>
    void eachLine(Align align, VerticalAlign verticalAlign, Visit visit) const;
};

void Text::Layout::fit() {
    const float lineHeight = Fonts::get().lineHeight();
    for (;;) {
        // Widths are measured at full size, so smaller letters show as a wider limit: a room of 10
        // at a shrinkage of 0.5 breaks at 20.
        lines = breakLines(text, bold, wrap ? room.x / shrinkage : 0);
        // `max` needs at least one line, which any text that is not empty provides.
        const float widest = std::ranges::max(lines, {}, &Line::width).width;
        const float height = lineHeight * static_cast<float>(lines.size());
        // The scale at which these very lines would fit, at most 1. A side of the room left at 0
        // sets no bound.
        float fitting = 1;
        if (room.x > 0 && widest > 0)
            fitting = std::min(fitting, room.x / widest);
        if (room.y > 0)
            fitting = std::min(fitting, room.y / height);
        // Smaller letters may break into fewer lines, so wrapped text comes down a step at a time.
        if (!wrap || fitting >= shrinkage * shrinkStep || shrinkage < smallestShrinkage) {
            shrinkage = std::min(shrinkage, fitting);
            return;
        }
        shrinkage *= shrinkStep;
    }
}

template <class Visit>
void Text::Layout::eachLine(Align align, VerticalAlign verticalAlign, Visit visit) const {
    const float lineHeight = Fonts::get().lineHeight();
    const Vec2 space = room / shrinkage;
    // Here y points up, so the start is negated: place 0 puts the first line's top at the room's
    // upper edge.
    float top = -alignedStart(lineHeight * static_cast<float>(lines.size()), space.y, static_cast<int>(verticalAlign));
    for (const Line& line : lines) {
        const float left = alignedStart(line.width, space.x, static_cast<int>(align));
        if (!line.text.empty())
            visit(line.text, Bounds{{left, top - lineHeight}, {left + line.width, top}});
        top -= lineHeight;
    }
}

Text::Text(std::string shown) : text(std::move(shown)) {}

Text::~Text() = default;

const Text::Layout& Text::layOut(const Frame& frame) const {
    const Vec2 room = frame.box / frame.em;
    // Alignment, colour and shadow are applied after the layout and need no new one. Room may
    // drift by 0.01 of the letter size, so tiny changes of the frame do not break the lines again.
    // A new layout ends any reference to the old one.
    if (!layout_ || layout_->text != text || layout_->bold != bold || layout_->wrap != wrap ||
        distance(layout_->room, room) > 0.01f) {
        layout_ = std::make_unique<Layout>(Layout{text, bold, wrap, room});
        layout_->fit();
    }
    return *layout_;
}

float Text::shrinkage() const {
    const Frame placed = frame();
    return text.empty() || !(placed.em > 0) ? 1 : layOut(placed).shrinkage;
}

std::optional<Rect> Text::drawnBox() const {
    const Frame placed = frame();
    if (text.empty() || !(placed.em > 0))
        return std::nullopt;
    const Layout& layout = layOut(placed);
    std::optional<Bounds> all;
    layout.eachLine(align, verticalAlign, [&](const std::string&, Bounds box) {
        // Lines come from top to bottom, so the newest gives the lower edge and the first keeps
        // the upper one.
        all = !all
                  ? box
                  : Bounds{{std::min(all->min.x, box.min.x), box.min.y}, {std::max(all->max.x, box.max.x), all->max.y}};
    });
    if (!all)
        return std::nullopt;
    const float em = placed.em * layout.shrinkage;
    const Bounds pixels = placed.toScreenPixels.around({all->min * em, all->max * em});
    const Vec2 screen = screenPixels();
    // Turns pixels into fractions of the screen, the units of an overlay's area.
    const Rect box{pixels.min.x / screen.x, pixels.min.y / screen.y, pixels.size().x / screen.x,
                   pixels.size().y / screen.y};
    return box.overlaps(wholeScreen) ? std::optional(box) : std::nullopt;
}

void Text::draw(Canvas& canvas) const {
    if (text.empty() || !canvas.drawsText())
        return;
    const Frame placed = frame();
    // Most of a scene's texts are on other screens, and need not even be measured.
    const Vec2 screen = screenPixels();
    // Only the origin is tested, with three quarters of a screen to spare: on a screen 1000 wide,
    // x may lie between -750 and 1750.
    const Vec2 margin = screen * 0.75f;
    if (!(placed.em > 0) || !Bounds{-margin, screen + margin}.contains(placed.toScreenPixels.origin))
        return;

    const Layout& layout = layOut(placed);
    const float em = placed.em * layout.shrinkage;
    // Scaling by the shrunk letter size lets boxes and the shadow's offset stay in multiples of
    // it.
    const Affine toPixels = placed.toScreenPixels * Affine::from({}, 0, {em, em});
    layout.eachLine(align, verticalAlign, [&](const std::string& line, Bounds box) {
        // The shadow goes first, to lie beneath its line, and its alpha follows the text's so that
        // both fade together.
        if (shadow)
            canvas.text(line, bold, toPixels, {box.min + shadowOffset, box.max + shadowOffset},
                        colors::black.withAlpha(0.8f * color.a));
        canvas.text(line, bold, toPixels, box, color);
    });
}

WorldText::WorldText(std::string shown, float emSize, Vec2 localBox)
    : Text(std::move(shown)), size(emSize), box(localBox) {}

Text::Frame WorldText::frame() const {
    // The box stretches with the object, but the letters keep their shape.
    const Affine placed = worldToPixels() * object().drawnTransform();
    const Vec2 stretch{placed.xAxis.length(), placed.yAxis.length()};
    // The axes lose their length because box and letter size already carry it in pixels. With a
    // stretch of 200 by 100, a box of 2 by 1 becomes 400 by 100, and a size of 0.5 becomes 50.
    return {{placed.xAxis.normalized(), placed.yAxis.normalized(), placed.origin},
            box * stretch,
            size * std::min(stretch.x, stretch.y)};
}

OverlayText::OverlayText(Rect where, std::string shown) : Text(std::move(shown)), area(where) {
    wrap = true;
}

Text::Frame OverlayText::frame() const {
    // A font size above 0 is taken in pixels; otherwise the letters scale with the screen's width.
    return {centredOn(area), extentOf(area).size(),
            fontSize > 0 ? static_cast<float>(fontSize) : relativeSize * screenPixels().x};
}

} // namespace engine
