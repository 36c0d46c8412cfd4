#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "profile/bilingual.h"
#include "race/display/a1.h"
#include "scenes/kit/style.h"

namespace scenes {

/// The two wordings of a label. It only borrows them, so unlike a `Bilingual` it can take strings made on the spot.
struct Words {
    constexpr Words() = default;
    constexpr Words(std::string_view russian, std::string_view english) : ru(russian), en(english) {}
    constexpr Words(Bilingual both) : ru(both.ru), en(both.en) {}

    std::string_view ru;
    std::string_view en;
};

enum class Plate {
    /// A riveted steel sheet, to put things on.
    Panel,
    /// A dark recess, for a number, a bar or a picture.
    Well,
    /// A white outline, to be tinted: the mark of a choice, or a touch zone over the game.
    Frame,
    /// A white rounded rectangle, to be tinted.
    Flat,
    Button,
    /// Yellow: the button that leads on. What stands on it is drawn in `palette::ink`.
    Primary,
    /// A button with a lit rim: the chosen one of several.
    Chosen,
};

struct TextStyle {
    /// In points. A text too large for its box shrinks.
    float size = 22;
    engine::Color color = palette::text;
    engine::Align align = engine::Align::Centre;
    bool wrap = false;
    bool bold = true;
    bool shadow = false;
};

struct NumberStyle {
    engine::Color color = palette::text;
    /// Ends at the right edge of its box instead of starting at the left one.
    bool alignRight = false;
    a1::Limit limit = a1::NoLimit;
};

/// Places things on one screen, from the same rectangles as its touch zones. Each thing gets an object of its own
/// (`.object()` of what is returned), and what is placed later is drawn on top.
///
///     const Layout offer = screen.group("offer");
///     offer.plate(box);
///     offer.icon("ui/icons/money", box.part({0.05f, 0.2f, 0.2f, 0.6f}));
///     offer.number(a1::mon, box.part({0.3f, 0.3f, 0.6f, 0.4f}));
///     offer.button({"Купить", "Buy"}, zones::buy, Plate::Primary);
///     offer.object().hide();
class Layout {
public:
    /// The screen is centred on `parent` and upright in its local space, where it measures `screenSize`.
    Layout(engine::Object& parent, engine::Vec2 screenSize) : parent_(&parent), screenSize_(screenSize) {}

    engine::Object& object() const { return *parent_; }
    /// The local position of a point given in screen fractions.
    engine::Vec2 position(engine::Vec2 fraction) const;
    engine::Vec2 size(engine::Rect area) const { return engine::Vec2{area.w, area.h} * screenSize_; }
    /// Points in local units. The screen's long side is 960 points, so a point is a pixel at 540 x 960.
    float points(float count) const;
    /// `area` less a margin of so many points all round.
    engine::Rect inset(engine::Rect area, float margin) const;

    /// The same screen under a new child, for things that are shown and hidden together.
    Layout group(std::string_view name) const;
    /// A group that shows only while `condition` holds.
    Layout groupShownWhile(std::string_view name, std::function<bool()> condition) const;
    /// An empty object at the centre of `area`.
    engine::Object& place(std::string_view name, engine::Rect area) const;

    /// Stretched over `area`.
    engine::Sprite& picture(engine::Picture shown, engine::Rect area, engine::Color tint = {}) const;
    /// As large as fits in `area`, in its own shape on any screen.
    engine::Sprite& icon(engine::Picture shown, engine::Rect area, engine::Color tint = {}) const;
    /// Repeated over `area`, each copy `tileHeight` points high.
    engine::Sprite& tiles(engine::Picture shown, engine::Rect area, float tileHeight, engine::Color tint = {}) const;
    engine::Sprite& fill(engine::Rect area, engine::Color color) const;
    engine::Sprite& hazardStrip(engine::Rect area) const;
    engine::Sprite& plate(engine::Rect area, Plate kind = Plate::Panel, engine::Color tint = {}) const;

    /// A text that reads the same in both languages, or that a behaviour writes.
    engine::WorldText& text(std::string_view shown, engine::Rect area, TextStyle style = {}) const;
    /// A text that follows the language setting.
    engine::Object& label(Words words, engine::Rect area, TextStyle style = {}) const;
    /// A plate just inside `zone`, with a label, a glyph or both, as a group. The glyph stands beside the label on a
    /// wide button and above it on a tall one.
    Layout button(Words words, engine::Rect zone, Plate kind = Plate::Button, engine::Picture glyph = {}) const;

    /// Digits as high as `area`, or smaller if the limit's digits would not fit in its width.
    a1& number(a1::Value value, engine::Rect area, NumberStyle style = {}) const;
    /// The same row of slots, blank, for a display of another kind. The slots share one parent.
    DigitRow digits(engine::Rect area, NumberStyle style = {}) const;

    /// A bar that grows from the left edge of `area`, and fills it when its object has the local scale `full`,
    /// as it does to begin with. Put it over a `Plate::Well`.
    engine::Sprite& bar(std::string_view name, engine::Rect area, engine::Color color,
                        engine::Vec2 full = {1, 1}) const;

private:
    engine::Object* parent_;
    engine::Vec2 screenSize_;
};

/// The picture of a plate, for a behaviour that changes one plate into another.
engine::Picture platePicture(Plate kind);

} // namespace scenes
