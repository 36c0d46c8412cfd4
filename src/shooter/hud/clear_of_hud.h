#pragma once

#include "engine/core/object.h"
#include "engine/draw/text.h"

#include <span>
#include <vector>

/// A move, in screen fractions, that puts `box` wholly on the screen and off every plate, each kept `margin` away:
/// onto the screen by the least, and from there to the nearest free spot. With none free, it only comes on the screen.
engine::Vec2 clearingShift(engine::Rect box, std::span<const engine::Rect> plates, engine::Vec2 margin);

/// Keeps a label in the world, while any of it is in view, whole on the screen and clear of the HUD, so that the
/// label of something at the edge of the view can still be read. Elsewhere it stays where it was put.
class ClearOfHud : public engine::Behaviour {
public:
    ClearOfHud(std::vector<engine::Rect> plates, engine::Vec2 margin) : plates_(std::move(plates)), margin_(margin) {}

private:
    void onStart() override;
    void onLateFrame() override;

    engine::Ref<engine::Text> text_;
    engine::Vec2 home_;
    std::vector<engine::Rect> plates_;
    engine::Vec2 margin_;
};
