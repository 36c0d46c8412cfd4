#include "engine/draw/particles.h"
#include "garage/home/daily_panel.h"
#include "garage/scenery/rusifikator.h"
#include "garage/zones.h"
#include "race/helpers/blinking.h"
#include "race/helpers/pulsing.h"
#include "race/helpers/shaking.h"
#include "race/helpers/switcher.h"
#include "scenes/garage/garage_scene.h"

using namespace engine;

namespace scenes {
namespace {

/// The title's pictures are drawn in the pixels of one 1080 x 1920 screen.
constexpr Rect posterArea(float x, float y, float w, float h) {
    return {x / 1080, y / 1920, w / 1080, h / 1920};
}

void addDust(const Layout& poster) {
    const ParticleStyle wake{.picture = "effects/smoke",
                             .rate = 9,
                             .life = {1.1f, 1.7f},
                             .size = {0.25f, 0.45f},
                             .growth = 2.1f,
                             .speed = {0.25f, 0.55f},
                             .direction = {15, 70},
                             .drag = 0.6f,
                             .radius = 0.1f,
                             .spin = {-40, 40},
                             .startColor = Color::hex(0xffb877, 0.4f)};
    poster.place("dust", posterArea(740, 1150, 0, 0)).add<Particles>(wake);

    const ParticleStyle embers{.picture = "effects/glow",
                               .blend = Blend::Additive,
                               .rate = 7,
                               .life = {1.5f, 3},
                               .size = {0.03f, 0.07f},
                               .speed = {0.2f, 0.6f},
                               .direction = {100, 165},
                               .radius = 0.2f,
                               .startColor = Color::hex(0xffa23a)};
    poster.place("embers", posterArea(1000, 900, 0, 0)).add<Particles>(embers);
}

/// The car rocks on its springs, and fires in bursts.
void addCharger(const Layout& poster) {
    constexpr Rect area = posterArea(0, 660, 1000, 780);
    const Layout car = poster.group("charger");
    car.object().add<shaking>(0.15f, 2.5f, 25.f);
    car.icon("garage/title/car", area);

    const Layout burst = car.group("burst");
    car.object().add<switcher>(burst.object(), 1.2f, 1.6f);
    burst.object().add<Blinking>(burst.icon("garage/title/gunfire", area).object(), 0.06f);
}

void addPoster(const Layout& poster) {
    poster.picture("garage/title/sky", posterArea(0, 160, 1080, 920));
    poster.icon("garage/title/sun", posterArea(600, 630, 500, 500));
    poster.picture("garage/title/land", posterArea(0, 600, 1080, 1320));
    addDust(poster);
    addCharger(poster);
    poster.icon("garage/title/logo", posterArea(40, 372, 1000, 305));

    constexpr Rect motto = posterArea(140, 664, 800, 50);
    constexpr TextStyle style{.size = 20, .shadow = true};
    Object& english = poster.text("DRIVE. SHOOT. SURVIVE.", motto, style).object();
    Object& russian = poster.text("ГОНИ. СТРЕЛЯЙ. ВЫЖИВАЙ.", motto, style).object();
    poster.object().add<rusifikator>(english, russian);
}

/// Points at the way into the game.
Object& addArrow(const Layout& cell) {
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
    const Layout face(parts.button->object(), panel.size(wholeScreen));
    constexpr Rect centred{0.5f - zone.w / 2, 0.5f - zone.h / 2, zone.w, zone.h};
    face.picture("ui/shade", face.inset(centred, 6), colors::white.withAlpha(0.45f));
    face.plate(centred, Plate::Frame, palette::text);
    parts.TextButton = face.text("", face.inset(centred, 10), {.size = 28, .shadow = true});
}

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
    parts.iconMoneyCons = panel.icon("ui/icons/booster_money", picture).object();
    parts.iconExpCons = panel.icon("ui/icons/booster_experience", picture).object();
    parts.iconBattery = panel.icon("ui/icons/battery", picture).object();
    parts.TextNum = panel.text("", {picture.x, 0.816f, picture.w, 0.052f}, {.size = 38, .shadow = true});

    parts.TextName = panel.text("", {progress.x, 0.694f, progress.w, 0.032f}, {.size = 24, .align = Align::Left});
    parts.TextDescription =
        panel.text("", {progress.x, 0.727f, progress.w, 0.063f}, {.size = 19, .align = Align::Left, .bold = false});
    parts.TextDescription->verticalAlign = VerticalAlign::Top;
    panel.plate(progress, Plate::Well);
    parts.bar = panel.bar("daily progress", panel.inset(progress, 3), {});
    addClaimButton(panel, parts);

    cell.object().add<DailyTasks::Panel>(parts);
}

} // namespace

void addMainScreen(const Layout& cell) {
    preloadPictures("garage/title");
    addPoster(cell.group("poster"));
    addDailyPanel(cell);
}

} // namespace scenes
