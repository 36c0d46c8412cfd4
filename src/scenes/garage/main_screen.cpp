/*
 * Builds the title screen: a poster of layered pictures with dust, embers, a rocking car that
 * fires, a logo and a motto, and then the daily panel. Positions are given in the poster's pixels
 * and turned into fractions of the screen by posterArea. Layers are added from back to front, so
 * the order of the calls decides what covers what. After building, the motion comes from the
 * components attached to the objects.
 */
#include "engine/draw/particles.h"
#include "garage/scenery/rusifikator.h"
#include "race/helpers/blinking.h"
#include "race/helpers/shaking.h"
#include "race/helpers/switcher.h"
#include "scenes/garage/garage_scene.h"

using namespace engine;

namespace scenes {
namespace {

/// The title's pictures are drawn in the pixels of one 1080 x 1920 screen.
constexpr Rect posterArea(float x, float y, float w, float h) {
    // For example, the land at (0, 600, 1080, 1320) becomes {0, 0.3125, 1, 0.6875}, which is the
    // full width and reaches exactly to the bottom edge.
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
    // The area has no width or height, as only its position matters: it is the point around which
    // the particles start.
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
    // The car and its gunfire use the same area, so the two pictures must be drawn on the same
    // canvas for the flashes to meet the guns.
    constexpr Rect area = posterArea(0, 660, 1000, 780);
    const Layout car = poster.group("charger");
    // Shakes the whole group, so the gunfire inside it moves with the car.
    car.object().add<shaking>(0.15f, 2.5f, 25.f);
    car.icon("garage/title/car", area);

    const Layout burst = car.group("burst");
    // Two switches are nested: this one turns the whole burst on and off, and Blinking flickers
    // the picture within it. The switcher sits on the car, because the burst is the object being
    // switched off.
    car.object().add<switcher>(burst.object(), 1.2f, 1.6f);
    burst.object().add<Blinking>(burst.icon("garage/title/gunfire", area).object(), 0.06f);
}

void addPoster(const Layout& poster) {
    // The sky reaches down to 1080 and the land starts at 600, so they overlap and leave no gap.
    // The sun lies between them, and the land can cover its lower part.
    poster.picture("garage/title/sky", posterArea(0, 160, 1080, 920));
    poster.icon("garage/title/sun", posterArea(600, 630, 500, 500));
    poster.picture("garage/title/land", posterArea(0, 600, 1080, 1320));
    addDust(poster);
    addCharger(poster);
    poster.icon("garage/title/logo", posterArea(40, 372, 1000, 305));

    constexpr Rect motto = posterArea(140, 664, 800, 50);
    constexpr TextStyle style{.size = 20, .shadow = true};
    // The plate is narrower than the motto's area but a tenth taller at each side: from y 659 to
    // 719 around text at 664 to 714.
    poster.plate(motto.part({0.11f, -0.1f, 0.78f, 1.2f}), Plate::Flat, palette::ink.withAlpha(0.7f));
    // Both mottoes are made in the same place, and rusifikator is handed the pair to deal with the
    // language.
    Object& english = poster.text("DRIVE. SHOOT. SURVIVE.", motto, style).object();
    Object& russian = poster.text("ГОНИ. СТРЕЛЯЙ. ВЫЖИВАЙ.", motto, style).object();
    poster.object().add<rusifikator>(english, russian);
}

} // namespace

void addMainScreen(const Layout& cell) {
    // Comes before the poster, which uses the pictures of this folder.
    preloadPictures("garage/title");
    addPoster(cell.group("poster"));
    addDailyPanel(cell);
}

} // namespace scenes
