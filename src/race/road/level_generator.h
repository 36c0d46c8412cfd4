#pragma once

#include "engine/engine.h"

struct RoadTextures {
    engine::Picture americanhighway, greenroad, dustyroad, autobahn, offroad, redrock, saltdesert, snowcovered;
};

/// The road: a strip that rides with the camera while its texture slides past, between two borders.
class LevelGenerator : public engine::Behaviour {
public:
    /// At this length one repeat of the texture is 4 units, and the road passes at the camera's own speed.
    static constexpr float stripLength = 7;

    /// The borders are pivots in a holder whose +x points to the right of the screen.
    LevelGenerator(engine::Object& leftBorder, engine::Object& rightBorder, const RoadTextures& roads)
        : BorderL(leftBorder), BorderR(rightBorder), textures_(roads) {}

    /// How far each border of the level's road is moved inward.
    static float borderOffset();

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Sprite> RoadRend;
    engine::Ref<engine::Object> BorderL;
    engine::Ref<engine::Object> BorderR;
    RoadTextures textures_;
};
