#include "scenes/level_screens/start_screen.h"

#include "race/helpers/pulsing.h"
#include "race/level/bonus_activation.h"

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

/// Leaves the text for the booster strip to write.
OverlayText& addTip(const Layout& screen, const Places& places) {
    const Layout heading = screen.groupShownWhile("heading", [] { return BonusActivation::tip().empty(); });
    addBanner(heading, places.banner, {"ПРИГОТОВЬСЯ", "GET READY"}, palette::text);

    const Layout tip = screen.groupShownWhile("tip", [] { return !BonusActivation::tip().empty(); });
    tip.plate(places.tip);
    tip.hazardStrip(places.tip.part({0.08f, 0.06f, 0.84f, 0.05f}));
    return addLine(screen, places.tip.part({0.05f, 0.14f, 0.9f, 0.79f}));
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
