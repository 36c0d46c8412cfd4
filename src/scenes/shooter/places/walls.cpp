/*
 * Turns the line between two points into a wall: one solid box, and over it either a repeated
 * picture or a row of props. addWall looks up the kind in builds and makes the box, then tiles the
 * picture and sets the posts, or leaves the drawing to addRow. Row and posts are plain scenery, so
 * the box alone stops anyone.
 */
#include "scenes/shooter/places/walls.h"

#include "scenes/kit/style.h"
#include "scenes/shooter/places/props.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace scenes {
namespace {

struct Build {
    // Depth of the solid box only; the drawn depth comes from the picture.
    float thickness;
    /// Repeats along the wall. Without one, `prop` stands every `spacing` units.
    const char* picture;
    float height;
    /// Stands at both ends.
    const char* post;
    Prop prop;
    float spacing;
};

// In the order of `WallKind`.
constexpr auto builds = std::to_array<Build>({
    {0.22f, "props/wall_brick", 0.11f, "props/post_stone"},
    {0.22f, "props/wall_concrete", 0.12f, "props/post_stone"},
    {0.2f, "props/wall_planks", 0.08f, "props/post_wood"},
    {0.2f, "props/wall_sheet_metal", 0.11f, "props/post_wood"},
    {0.3f, "props/wall_hedge", 0.08f},
    {0.26f, "props/barrier", 0.06f},
    {0.28f, "props/wall_sandbags", 0.04f},
    {.thickness = 0.7f, .prop = Prop::Boulder, .spacing = 0.72f},
    {.thickness = 0.6f, .prop = Prop::SnowPine, .spacing = 0.8f},
    {.thickness = 0.8f, .prop = Prop::CrushedCars, .spacing = 1.3f},
});

// A whole number, so that no tile is cut off, and at least 1 however short the wall is.
float wholeRepeats(float length, float each) {
    return std::max(1.f, std::round(length / each));
}

void addRow(Object& parent, const Build& build, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float count = wholeRepeats(along.length(), build.spacing);
    // Starting at a half centres each prop in its share: 3.6 units at a spacing of 0.72 give 5
    // props, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the way.
    for (float n = 0.5f; n < count; ++n) {
        const Vec2 spot = from + along * (n / count);
        // Between -1 and 1 and fixed by the spot, so the row is uneven yet the same at every
        // build. Upright kinds ignore the turn.
        const float wobble = std::sin(37 * spot.x + 59 * spot.y);
        addScenery(parent, build.prop, spot + along.normalized().rotated(90) * (0.07f * wobble),
                   along.angle() + 7 * wobble, 1 + 0.12f * std::cos(91 * wobble));
    }
}

void addPost(Object& parent, Picture picture, Vec2 position) {
    addWithShadow(parent.addChild("Post", position).setOrder(order::props + 2), picture, naturalSize(picture), 0.03f);
}

} // namespace

void addWall(Object& parent, WallKind kind, Vec2 from, Vec2 to) {
    const Build& build = builds.at(static_cast<std::size_t>(kind));
    const float length = distance(from, to);
    Object& wall = parent.addChild("Wall", (from + to) / 2, (to - from).angle()).setOrder(order::props + 1);
    // A little longer than it is drawn, so that two stretches leave no notch at their corner.
    makeSolid(wall, Shape::bevelledBox({length + 0.2f, build.thickness}, 0.05f), kind == WallKind::Sandbags);
    if (!build.picture) {
        addRow(parent, build, from, to);
        return;
    }

    const Vec2 tile = naturalSize(build.picture);
    // Posts cover the ends, so only a wall without them is drawn as long as its box.
    const float drawn = build.post ? length : length + 0.2f;
    addWithShadow(wall, build.picture, {drawn, tile.y}, build.height, wholeRepeats(drawn, tile.x));
    if (build.post) {
        addPost(parent, build.post, from);
        addPost(parent, build.post, to);
    }
}

} // namespace scenes
