#include "scenes/level_screens/pause_screen.h"

#include <algorithm>

using namespace engine;

namespace scenes::level_screens {

Object& addPauseScreen(const Layout& screen, const Places& places) {
    const Layout pause = addHidden(screen, "pausescreen");
    pause.fill(wholeScreen, palette::veil);
    addBanner(pause, {0, 0.4f, 1, places.banner.h}, {"ПАУЗА", "PAUSED"}, palette::text);

    const auto addChoice = [&](Rect zone, Plate kind, const char* glyph, Words caption) {
        pause.button({}, zone, kind, glyph);
        // A tag under the button: the road beneath may be snow or salt. In the landscape scenes it is only a little
        // wider than the button, so that it stays clear of the enemy counter.
        Rect tag = pause.inset(zone, -6);
        tag.w = std::max(tag.w, places.pauseTag);
        tag = {std::clamp(tag.x, 0.01f, 0.99f - tag.w), zone.h + 0.006f, tag.w, 0.042f};
        pause.plate(tag, Plate::Flat, palette::ink.withAlpha(0.85f));
        pause.label(caption, tag.part({0.05f, 0.1f, 0.9f, 0.8f}), {.size = 20, .shadow = true});
    };
    addChoice(places.zones.pause, Plate::Primary, "ui/glyphs/play", {"Продолжить", "Resume"});
    addChoice(places.zones.pauseExit, Plate::Button, "ui/glyphs/garage", {"В гараж", "Garage"});
    return pause.object();
}

} // namespace scenes::level_screens
