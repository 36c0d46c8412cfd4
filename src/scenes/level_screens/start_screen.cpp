#include "scenes/level_screens/start_screen.h"

#include "race/helpers/pulsing.h"
#include "race/level/bonus_activation.h"

#include <algorithm>

using namespace engine;

namespace scenes::level_screens {
namespace {

struct BoosterArt {
    const char* icon;
    a1::Value count;
    const bool& inUse;
};

OverlayText& addLine(const Layout& screen, Rect area) {
    OverlayText& line = screen.object().addChild("line").add<OverlayText>(area);
    line.color = palette::text;
    line.shadow = true;
    return line;
}

/// Keeps the tip's plate round its words, within the room that the screen gives it, so that a short tip does not
/// sit in a large empty box. The plate is made again whenever the words take up another box.
class TipPlate : public Behaviour {
public:
    TipPlate(const Layout& holder, Rect room, const Text& words) : holder_(holder), room_(room), words_(words) {}

private:
    void onGui() override {
        const std::optional<Rect> words = words_->drawnBox();
        if (!words || *words == fitted_)
            return;
        fitted_ = *words;
        if (plate_)
            plate_->destroy();
        const Rect area = around(*words);
        const Layout plate = holder_.group("plate");
        plate.plate(area);
        plate.hazardStrip({area.x + area.w * 0.08f, area.y + share(stripTop).y, area.w * 0.84f, share(stripHeight).y});
        plate_ = plate.object();
    }

    /// So many points as shares of the screen's width and height.
    Vec2 share(float points) const {
        const Vec2 screen = holder_.size(wholeScreen);
        return {holder_.points(points) / screen.x, holder_.points(points) / screen.y};
    }

    Rect around(Rect words) const {
        const float width = std::clamp(words.w + 2 * share(side).x, room_.w * leastWidth, room_.w);
        const float top = std::max(room_.y, words.y - share(above).y);
        const float bottom = std::min(room_.y + room_.h, words.y + words.h + share(below).y);
        return {room_.x + (room_.w - width) / 2, top, width, bottom - top};
    }

    // In points: the margins round the words, and the hazard strip that tops the plate.
    static constexpr float above = 30, below = 18, side = 30, stripTop = 9, stripHeight = 6;
    /// As a share of the room, so that one short word still reads as a tip.
    static constexpr float leastWidth = 0.55f;

    Layout holder_;
    Rect room_;
    Ref<const Text> words_;
    Rect fitted_;
    Ref<Object> plate_;
};

/// Leaves the text for the booster strip to write.
OverlayText& addTip(const Layout& screen, const Places& places) {
    const Layout heading = screen.groupShownWhile("heading", [] { return BonusActivation::tip().empty(); });
    addBanner(heading, places.banner, {"ПРИГОТОВЬСЯ", "GET READY"}, palette::text);

    const Layout tip = screen.groupShownWhile("tip", [] { return !BonusActivation::tip().empty(); });
    OverlayText& words = addLine(screen, places.tip.part({0.05f, 0.14f, 0.9f, 0.79f}));
    // Over the plate, which is made after it.
    words.object().setOrder(1);
    tip.object().add<TipPlate>(tip, places.tip, words);
    return words;
}

void addBooster(const Layout& screen, BonusActivation::Strip& strip, int index, const BoosterArt& art) {
    const Rect zone = level_zones::boosters[index];
    const Layout button = screen.group("booster");
    button.plate(zone, Plate::Button);
    const Layout lit = button.groupShownWhile("in use", [&inUse = art.inUse] { return inUse; });
    lit.plate(zone, Plate::Chosen);
    lit.icon("ui/icons/tick", zone.part({0.76f, -0.16f, 0.3f, 0.46f}));
    button.number(art.count, zone.part({0.6f, 0.32f, 0.3f, 0.32f}), {.limit = a1::Limit_99});

    strip.light[index] = button.object();
    strip.booster[index] = screen.icon(art.icon, zone.part({0.1f, 0.1f, 0.45f, 0.76f}), {0.8f, 0.8f, 0.8f});
}

} // namespace

Object& addStartScreen(const Layout& screen, const Places& places, Words keyHint) {
    const Layout start = addHidden(screen, "bonusscreen");
    // Light enough to leave the controls readable underneath.
    start.fill(wholeScreen, palette::veil.withAlpha(places.startVeil));

    BonusActivation::Strip strip;
    strip.tipText = addTip(start, places);
    strip.boosterText = addLine(start, {0.04f, 0.3f, 0.92f, 0.044f});
    addBooster(start, strip, 0, {"ui/icons/booster_money", a1::bon1, MainMenu::bon1});
    addBooster(start, strip, 1, {"ui/icons/booster_experience", a1::bon2, MainMenu::bon2});
    start.object().add<BonusActivation>(strip);

    const Rect zone = places.zones.start;
    start.picture("ui/glow", zone.part({-0.3f, -0.4f, 1.6f, 1.8f}), palette::hazard)
        .object()
        .add<Pulsing>(0.6f, 0.25f, 0.75f);
    start.plate(zone, Plate::Primary);
    start.icon("ui/glyphs/play", zone.part({0.1f, 0.27f, 0.2f, 0.42f}), palette::ink);
    start.label({"СТАРТ", "START"}, zone.part({0.3f, 0.1f, 0.62f, 0.76f}),
                {.size = places.startSize, .color = palette::ink});
    start.plate(places.keyHint, Plate::Flat, palette::veil);
    start.label(keyHint, start.inset(places.keyHint, 6), {.size = 17, .bold = false});
    return start.object();
}

} // namespace scenes::level_screens
