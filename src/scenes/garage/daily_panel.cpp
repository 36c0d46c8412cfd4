/*
 * Lays out the panel for a daily task and gathers its pieces in DailyTasks::Panel::Parts. The
 * texts start empty, and the panel and the arrow start hidden, so nothing shows until
 * DailyTasks::Panel fills them in. That component is added last, with the finished parts, and sits
 * on the cell's object because the panel itself is hidden.
 */
#include "garage/home/daily_panel.h"
#include "garage/zones.h"
#include "race/helpers/pulsing.h"
#include "scenes/garage/garage_scene.h"

using namespace engine;

namespace scenes {
namespace {

/// Points at the way into the game.
Object& addArrow(const Layout& cell) {
    // A top of -0.6 with a height of 0.6 ends the arrow exactly on the corner zone's upper edge,
    // and 0.4 to 0.6 centres it across. It belongs to the cell, so it can show without the panel.
    Sprite& arrow =
        cell.icon("ui/glyphs/down", garage_zones::downRight.part({0.4f, -0.6f, 0.2f, 0.6f}), palette::hazard);
    arrow.object().add<Pulsing>(1.2f, 0.3f, 1.f);
    return arrow.object().hide();
}

/// The button covers a lock, which shows while there is nothing to claim.
void addClaimButton(const Layout& panel, DailyTasks::Panel::Parts& parts) {
    constexpr Rect zone = DailyTasks::claimZone;
    panel.plate(panel.inset(zone, 3), Plate::Well);
    panel.icon("ui/glyphs/lock", panel.inset(zone, 16), palette::dim);

    parts.button = panel.plate(panel.inset(zone, 2), Plate::Flat);
    // The face hangs on the button, so it moves and hides with it. It is as large as a whole
    // screen with the button at its middle, so fractions keep their size and the zone is centred
    // on 0.5: a width of 0.3 would start at 0.35.
    const Layout face(parts.button->object(), panel.size(wholeScreen));
    constexpr Rect centred{0.5f - zone.w / 2, 0.5f - zone.h / 2, zone.w, zone.h};
    face.picture("ui/shade", face.inset(centred, 6), colors::white.withAlpha(0.45f));
    face.plate(centred, Plate::Frame, palette::text);
    parts.TextButton = face.text("", face.inset(centred, 10), {.size = 28, .shadow = true});
}

} // namespace

void addDailyPanel(const Layout& cell) {
    constexpr Rect box{0.03f, 0.685f, 0.94f, 0.205f};
    constexpr Rect picture{0.07f, 0.712f, 0.21f, 0.1f};
    constexpr Rect progress{0.322f, 0.792f, 0.608f, 0.014f};

    const Layout panel = cell.group("daily panel");
    DailyTasks::Panel::Parts parts{.PANEL = panel.object().hide(),
                                   .arrow = addArrow(cell),
                                   .blue = palette::battery,
                                   .green = palette::good,
                                   .orange = Color::hex(0xf59a2a)};
    parts.bg = panel.plate(box, Plate::Flat);
    parts.outline = panel.plate(box, Plate::Frame);

    panel.icon("ui/glow", picture.inset(-0.03f, -0.02f), colors::white.withAlpha(0.25f));
    // The three icons lie on the same spot and are handed over one by one, so that one can show
    // while the others are hidden.
    parts.iconMoneyCons = panel.icon("ui/icons/booster_money", picture).object();
    parts.iconExpCons = panel.icon("ui/icons/booster_experience", picture).object();
    parts.iconBattery = panel.icon("ui/icons/battery", picture).object();
    parts.TextNum = panel.text("", {picture.x, 0.816f, picture.w, 0.052f}, {.size = 38, .shadow = true});

    parts.TextName = panel.text("", {progress.x, 0.694f, progress.w, 0.032f}, {.size = 24, .align = Align::Left});
    parts.TextDescription =
        panel.text("", {progress.x, 0.727f, progress.w, 0.063f}, {.size = 19, .align = Align::Left, .bold = false});
    // Keeps a short description right under the name instead of in the middle of its box.
    parts.TextDescription->verticalAlign = VerticalAlign::Top;
    panel.plate(progress, Plate::Well);
    parts.bar = panel.bar("daily progress", panel.inset(progress, 3), {});
    addClaimButton(panel, parts);

    cell.object().add<DailyTasks::Panel>(parts);
}

} // namespace scenes
