/*
 * Lays the ground, rings it with unseen solid edges and builds roads on top. Sprites take the full
 * size asked for while `textureScale` grows with it, so a longer surface repeats its picture
 * instead of stretching it.
 */
#include "scenes/shooter/places/ground.h"

#include "engine/core/scene.h"
#include "scenes/kit/style.h"
#include "scenes/shooter/places/outline.h"
#include "scenes/shooter/places/props.h"
#include "shooter/tags.h"

using namespace engine;

namespace scenes {
namespace {

constexpr float groundTile = 4.5f;

} // namespace

Picture groundPicture(Ground ground) {
    // In the order of `Ground`. A value without a picture makes `at` throw.
    constexpr std::array pictures{"grounds/desert", "grounds/sunny_desert", "grounds/grass_rocks", "grounds/snow"};
    return pictures.at(static_cast<std::size_t>(ground));
}

Sprite& addGround(Ground ground, Vec2 size) {
    Object& object = create("Ground").setTag(tags::Ground).setOrder(order::ground);
    auto& sprite = object.add<Sprite>(groundPicture(ground), size);
    sprite.textureScale = size / groundTile;
    object.addChild("Dusk").setOrder(order::decals - 1).add<Sprite>("grounds/shade", size);

    constexpr float thickness = 2;
    // Growing by half the thickness puts the inner faces on the ground's edge: for a width of 26.6
    // the wall's middle is at 14.3 and its face at 13.3.
    const auto outline = outlineOf(grown({-size / 2, size / 2}, thickness / 2));
    for (std::size_t side = 1; side < outline.size(); ++side) {
        const Vec2 along = outline[side] - outline[side - 1];
        makeSolid(object.addChild("Edge", outline[side] - along / 2, along.angle()),
                  Shape::box({along.length(), thickness}));
    }
    return sprite;
}

Road addRoad(Picture picture, Vec2 centre, float length, float angle) {
    Object& root = create("Road", centre, angle).setOrder(order::ground + 10);
    // The road runs along y but its picture along x, hence the quarter turn and the length given
    // first.
    auto& surface = root.addChild("Surface", {}, 90).add<Sprite>(picture, Vec2{length, Road::width});
    surface.textureScale.x = length / 4;
    const Vec2 size{Road::width, length};
    root.addChild("Wear").add<Sprite>("grounds/road_wear", size).textureScale = size / 1.4f;
    const auto addShoulder = [&](float side) -> Sprite& {
        // The middle lies 0.12 inside the road's edge, so the 0.8 of gravel covers 0.88 to 1.68
        // from the centre line. The left one is turned round to mirror the right.
        Object& shoulder = root.addChild("Roadside", {side * (Road::width / 2 - 0.12f), 0}, side > 0 ? 0 : 180);
        auto& gravel = shoulder.add<Sprite>("grounds/roadside", Vec2{0.8f, length}, Color{0.6f, 0.58f, 0.55f});
        gravel.textureScale.y = length / 2.6f;
        return gravel;
    };
    return {root, surface, addShoulder(-1), addShoulder(1)};
}

} // namespace scenes
