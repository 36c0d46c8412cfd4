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
        // A caption is wider than its button, so in a corner it runs inwards.
        const float width = 0.28f;
        const float centred = zone.centre().x - width / 2;
        const Align align = centred < 0 ? Align::Left : centred + width > 1 ? Align::Right : Align::Centre;
        pause.label(caption, {std::clamp(centred, 0.015f, 0.985f - width), zone.h + 0.005f, width, 0.045f},
                    {.size = 20, .align = align, .shadow = true});
    };
    addChoice(places.zones.pause, Plate::Primary, "ui/glyphs/play", {"Продолжить", "Resume"});
    addChoice(places.zones.pauseExit, Plate::Button, "ui/glyphs/garage", {"В гараж", "Garage"});
    return pause.object();
}

} // namespace scenes::level_screens
