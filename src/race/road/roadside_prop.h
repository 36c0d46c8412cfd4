#pragma once

#include "engine/engine.h"

#include <vector>

/// One thing that may be seen on or beside a road.
struct PropKind {
    engine::Picture picture;
    /// Its distance from the centre line.
    engine::Spread out;
    engine::Spread scale{1};
    int order = 0;
    engine::Color tint{};
    bool leftOnly = false;
};

/// A piece of scenery that stands still until the camera has passed it, and then turns up ahead as something else.
/// A handful of them dress an endless road.
class RoadsideProp : public engine::Behaviour {
public:
    /// The length of road that the props are spread over, centred on the camera.
    static constexpr float stretch = 10;

    explicit RoadsideProp(std::vector<PropKind> kinds) : kinds_(std::move(kinds)) {}

private:
    void onStart() override;
    void onFrame() override;

    void reappearAt(float x);

    std::vector<PropKind> kinds_;
    engine::Ref<engine::Object> camera_;
};
