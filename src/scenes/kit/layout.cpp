/*
 * Turns rectangles given as fractions of the screen into objects, sprites and texts in the
 * parent's local space. A `Layout` is only a pointer and a size, so copies are cheap, but the
 * parent must outlive them. Boxes become objects through `place`; `picture` adds a sprite there,
 * which `icon`, `tiles` and `plate` then adjust, while `button` combines a plate, an icon and a
 * label in one group. Calls add children and never reuse them, so repeating one stacks a second
 * copy.
 */
#include "scenes/kit/layout.h"

#include "race/helpers/rusifikator_mini.h"
#include "race/helpers/shown_while.h"
#include "scenes/kit/keeps_shape.h"

#include <algorithm>

using namespace engine;

namespace scenes {
namespace {

struct PlateLook {
    const char* picture;
    /// In points.
    float corner;
    /// Scratches are tiled over the steel ones, as the stretched middle of a plate cannot hold any.
    bool worn;
};

/// In the order of `Plate`.
constexpr auto plateLooks = std::to_array<PlateLook>({
    {"ui/plates/panel", 28, true},
    {"ui/plates/well", 12, false},
    {"ui/plates/frame", 16, false},
    {"ui/plates/flat", 12, false},
    {"ui/plates/button", 24, true},
    {"ui/plates/primary", 24, true},
    {"ui/plates/chosen", 24, true},
});

// The side of one square of scratches, in points.
constexpr float wearTile = 256;
/// The distance between digits, as a share of their height.
constexpr float digitPitch = 0.72f;

const PlateLook& lookOf(Plate kind) {
    // The table's size comes from its rows, so a `Plate` added without a row still compiles; `at`
    // then throws instead of reading past the end.
    return plateLooks.at(static_cast<std::size_t>(kind));
}

} // namespace

Picture platePicture(Plate kind) {
    return lookOf(kind).picture;
}

Vec2 Layout::position(Vec2 fraction) const {
    // Fractions run down from the top left corner, local space runs up from the centre. On a 540 x
    // 960 screen {0.25, 0.1} becomes {-135, 384}.
    return Vec2{fraction.x - 0.5f, 0.5f - fraction.y} * screenSize_;
}

float Layout::points(float count) const {
    return count * std::max(screenSize_.x, screenSize_.y) / 960;
}

Rect Layout::inset(Rect area, float margin) const {
    // The margin is one local length, so each axis divides it by its own side. On a 540 x 960
    // screen 6 points are 0.011 of the width but 0.006 of the height.
    return area.inset(points(margin) / screenSize_.x, points(margin) / screenSize_.y);
}

Layout Layout::group(std::string_view name) const {
    return {parent_->addChild(name), screenSize_};
}

Layout Layout::groupShownWhile(std::string_view name, std::function<bool()> condition) const {
    const Layout shown = group(name);
    // The watcher sits on the parent, not on the group it shows, so it is not hidden along with
    // it.
    parent_->add<ShownWhile>(shown.object().hide(), std::move(condition));
    return shown;
}

Object& Layout::place(std::string_view name, Rect area) const {
    return parent_->addChild(name, position(area.centre()));
}

Sprite& Layout::picture(Picture shown, Rect area, Color tint) const {
    return place("picture", area).add<Sprite>(shown, size(area), tint);
}

Sprite& Layout::icon(Picture shown, Rect area, Color tint) const {
    Sprite& sprite = picture(shown, area, tint);
    // An empty picture keeps the whole box as its size. Otherwise the tighter side sets the scale:
    // 64 x 32 pixels in a 100 x 100 box become 100 x 50.
    if (shown) {
        const Vec2 pixels = shown.pixels();
        sprite.size = pixels * std::min(sprite.size.x / pixels.x, sprite.size.y / pixels.y);
    }
    sprite.keepShape = true;
    return sprite;
}

Sprite& Layout::tiles(Picture shown, Rect area, float tileHeight, Color tint) const {
    Sprite& sprite = picture(shown, area, tint);
    const Vec2 pixels = shown.pixels();
    // The scale counts repeats. A 128 x 64 picture in tiles 32 points high is 64 points wide, so
    // an area of 256 x 96 points holds 4 x 3. The picture must have pixels, as its width is a
    // divisor.
    sprite.textureScale = Vec2{sprite.size.x * pixels.y / pixels.x, sprite.size.y} / points(tileHeight);
    return sprite;
}

Sprite& Layout::fill(Rect area, Color color) const {
    return picture(Picture::solid(), area, color);
}

Sprite& Layout::hazardStrip(Rect area) const {
    // The strip's own height, turned back into points, is the tile height, so the pattern repeats
    // only sideways.
    return tiles("ui/hazard", area, size(area).y / points(1));
}

Sprite& Layout::plate(Rect area, Plate kind, Color tint) const {
    const PlateLook& look = lookOf(kind);
    Sprite& sprite = picture(look.picture, area, tint);
    // Limited to half of each side, so that opposite corners cannot overlap: a panel 40 points
    // high gets 20, not 28.
    sprite.corner = std::min({points(look.corner), sprite.size.x / 2, sprite.size.y / 2});
    if (look.worn) {
        // A second sprite on the same object. The steel sprite is the one returned, so changing
        // its colour later leaves the scratches as they are.
        Sprite& wear = sprite.object().add<Sprite>("ui/plates/wear", size(inset(area, 6)), tint);
        // What weathers steel would make yellow enamel look mouldy.
        if (kind == Plate::Primary)
            wear.color.a *= 0.4f;
        wear.textureScale = wear.size / points(wearTile);
        // No two plates have the same scratches.
        wear.textureOffset = {area.x * 3.7f + area.y * 5.3f, area.y * 7.1f};
    }
    return sprite;
}

WorldText& Layout::text(std::string_view shown, Rect area, TextStyle style) const {
    WorldText& text = place("text", area).add<WorldText>(std::string(shown), points(style.size), size(area));
    text.color = style.color;
    text.align = style.align;
    text.wrap = style.wrap;
    text.bold = style.bold;
    text.shadow = style.shadow;
    return text;
}

// Both wordings are copied into texts, so borrowed strings need only last for this call. To hide a
// label, hide the returned pair, not one of the texts.
Object& Layout::label(Words words, Rect area, TextStyle style) const {
    const Layout pair = group("label");
    Object& english = pair.text(words.en, area, style).object();
    Object& russian = pair.text(words.ru, area, style).object().hide();
    pair.object().add<rusifikator_mini>(english, russian);
    return pair.object();
}

Layout Layout::button(Words words, Rect zone, Plate kind, Picture glyph) const {
    const Layout button = group("button");
    button.plate(inset(zone, 3), kind);

    // The margin is a fifth of the height up to 14 points: 12 for a button 60 points high, 14 for
    // one of 100.
    const Rect face = inset(zone, std::min(14.f, 0.2f * size(zone).y / points(1)));
    const Vec2 room = size(face);
    Rect glyphArea = face;
    Rect labelArea = face;
    if (glyph && !words.en.empty()) {
        // A face of 300 x 60 points is wide enough: the share is 36 / 300 = 0.12, so the glyph
        // spans 0.02 to 0.14 and the label 0.17 to 1. With only a glyph or only a label, it keeps
        // the whole face.
        if (room.x > 2.2f * room.y) {
            const float share = std::min(room.y, points(36)) / room.x;
            glyphArea = face.part({0.02f, 0, share, 1});
            labelArea = face.part({share + 0.05f, 0, 0.95f - share, 1});
        } else {
            glyphArea = face.part({0, 0.04f, 1, 0.54f});
            labelArea = face.part({0, 0.64f, 1, 0.36f});
        }
    }

    const bool onYellow = kind == Plate::Primary;
    const Color color = onYellow ? palette::ink : kind == Plate::Chosen ? palette::hazard : palette::text;
    if (glyph)
        button.icon(glyph, glyphArea, color);
    if (!words.en.empty())
        button.label(words, labelArea, {.size = 24, .color = color, .shadow = !onYellow});
    return button;
}

a1& Layout::number(a1::Value value, Rect area, NumberStyle style) const {
    const DigitRow row = digits(area, style);
    // The display goes on the holder that `digits` made, reached through the first slot because
    // only the row is returned.
    return row.nom.front()->object().parent()->add<a1>(value, row, style.limit);
}

DigitRow Layout::digits(Rect area, NumberStyle style) const {
    DigitRow row{.invert = style.alignRight};
    for (int digit = 0; digit < 10; ++digit)
        row.n[digit] = "ui/digits/" + std::to_string(digit);
    preloadPictures("ui/digits");

    const Vec2 room = size(area);
    const float used = static_cast<float>(std::to_string(style.limit).size());
    // Only the limit's digits are made to fit, not all the slots. With a limit of 999, a box of
    // 108 x 60 gives 108 / (3 * 0.72) = 50 for the height and 36 for the pitch.
    const float height = std::min(room.y, room.x / (used * digitPitch));
    const float pitch = height * digitPitch;
    // Aligned right, the last slot ends at the holder; aligned left, the first one starts there.
    const float left = style.alignRight ? -DigitRow::slots * pitch : 0;

    // The row hangs from the edge that it is aligned to, so that a wide screen cannot pull its digits apart.
    Object& holder = place("number", area.part({style.alignRight ? 1.f : 0.f, 0, 0, 1}));
    holder.add<KeepsShape>();
    for (int slot = 0; slot < DigitRow::slots; ++slot) {
        Object& digit = holder.addChild("digit", {left + (static_cast<float>(slot) + 0.5f) * pitch, 0});
        row.nom[slot] = digit.add<Sprite>(Picture{}, Vec2{0, height}, style.color);
    }
    return row;
}

Sprite& Layout::bar(std::string_view name, Rect area, Color color, Vec2 full) const {
    const Vec2 room = size(area);
    // The holder has no width, so it stands on the left edge. Its scale times the child's gives
    // the size: with `full` {100, 1} and a room of 200 x 20 the holder has {2, 20}, and a child
    // scaled to 50 is 100 long. Neither part of `full` may be zero.
    Object& holder = place("bar", {area.x, area.y, 0, area.h}).setLocalScale({room.x / full.x, room.y / full.y});
    Sprite& sprite = holder.addChild(name).setLocalScale(full).add<Sprite>("ui/bar", Vec2{1, 1}, color);
    sprite.pivot = {0, 0.5f};
    return sprite;
}

} // namespace scenes
