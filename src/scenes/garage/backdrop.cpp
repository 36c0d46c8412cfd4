#include "scenes/garage/backdrop.h"

#include "garage/control/grid.h"
#include "scenes/garage/garage_scene.h"

using namespace engine;

namespace scenes {
namespace {

struct Prop {
    const char* name;
    /// In fractions of the screen that it belongs to; the clutter stands outside of it.
    Vec2 at;
    /// In points.
    float height;
};

constexpr auto floorMarks = std::to_array<Prop>({
    {"tracks", {0.3f, 0.55f}, 520},
    {"stain", {0.78f, 0.27f}, 170},
    {"stain", {0.2f, 0.86f}, 130},
    {"drain", {0.86f, 0.84f}, 76},
});

/// What fills the aisle on a screen's right and the one above it. It passes by as the screens slide.
constexpr auto clutter = std::to_array<Prop>({
    {"tyres", {1.15f, 0.26f}, 200},
    {"drums", {1.15f, 0.53f}, 200},
    {"crates", {1.15f, 0.8f}, 200},
    {"pillar", {1.15f, 0.02f}, 120},
    {"bench", {0.4f, -0.14f}, 160},
    {"drums", {0.9f, -0.3f}, 200},
    {"tyres", {0.15f, -0.34f}, 200},
});

void addProps(const Layout& cell, std::span<const Prop> props, bool mirrored) {
    for (const Prop& prop : props) {
        const Vec2 at{mirrored ? 1 - prop.at.x : prop.at.x, prop.at.y};
        Object& object = cell.object().addChild(prop.name, cell.position(at));
        object.add<Sprite>(std::string("garage/workshop/") + prop.name, Vec2{0, cell.points(prop.height)}).keepShape =
            true;
    }
}

} // namespace

void addBackdrop(Object& room, const Layout& glass) {
    Object& workshop = room.addChild("workshop").setOrder(garage_order::backdrop);
    // From beyond the storage on the left to beyond the levels, and from under the first row to over the third.
    roomCell(workshop, "floor", grid::home, grid::ground).tiles("garage/workshop/floor", {-5.5f, -4, 11.5f, 6}, 500);

    bool mirrored = false;
    for (const grid::Cell& place : grid::cells) {
        const Layout cell = roomCell(workshop, "bay", place.poz, place.lev);
        addProps(cell, floorMarks, mirrored);
        addProps(cell, clutter, false);
        mirrored = !mirrored;
    }
    addProps(roomCell(workshop, "bay", grid::storage, grid::ground), floorMarks, false);
    glass.picture("garage/workshop/vignette", wholeScreen).object().setOrder(garage_order::backdrop + 1);
    preloadPictures("garage/workshop");
}

} // namespace scenes
