/*
 * Stacks pictures into the pieces that level screens share, each laid over the one before:
 * `addBanner` puts a glow and a heading on the band from `addBand`.
 */
#include "scenes/level_screens/frame.h"

using namespace engine;

namespace scenes::level_screens {

Layout addHidden(const Layout& parent, std::string_view name) {
    const Layout group = parent.group(name);
    group.object().hide();
    return group;
}

void addBand(const Layout& screen, Rect area) {
    // Starts at the band's lower edge, so this shadow falls outside `area`.
    screen.picture("ui/shade", area.part({0, 1, 1, 0.2f}), colors::white.withAlpha(0.6f));
    screen.picture("ui/bar", area, palette::steel * Color{0.6f, 0.6f, 0.6f});
    screen.tiles("ui/plates/wear", area, 256);
    screen.hazardStrip(area.part({0, 0, 1, 0.11f}));
    screen.hazardStrip(area.part({0, 0.89f, 1, 0.11f}));
}

void addBanner(const Layout& screen, Rect area, Words heading, Color color) {
    addBand(screen, area);
    // Kept between the hazard strips, which take 0.11 of the height at each edge.
    screen.picture("ui/glow", area.part({0.1f, 0.11f, 0.8f, 0.78f}), color.withAlpha(0.22f));
    screen.label(heading, area.part({0.05f, 0.12f, 0.9f, 0.76f}), {.size = 44, .color = color, .shadow = true});
}

} // namespace scenes::level_screens
