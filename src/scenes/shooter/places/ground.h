#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

namespace scenes {

enum class Ground { Desert, SunnyDesert, GrassRocks, Snow };

engine::Picture groundPicture(Ground ground);
/// The ground around the origin, tagged "Ground", with unseen walls along its edges.
engine::Sprite& addGround(Ground ground, engine::Vec2 size);

/// A road along its object's y, with a gravel shoulder over each edge.
struct Road {
    static constexpr float width = 2.8f;

    engine::Object& root;
    engine::Sprite& surface;
    engine::Sprite& leftShoulder;
    engine::Sprite& rightShoulder;
};
Road addRoad(engine::Picture picture, engine::Vec2 centre, float length, float angle = 0);

} // namespace scenes
