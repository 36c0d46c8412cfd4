#pragma once

#include "engine/core/object.h"
#include "engine/draw/overlay_image.h"
#include "engine/draw/text.h"

#include <array>

/// Shows on the touch pads what the hero carries: the weapon of each slot, the turret and the mines.
class GearPads : public engine::Behaviour {
public:
    struct View {
        engine::Picture (*pictureOf)(int weapon);
        /// Pistol, main gun, heavy gun.
        std::array<engine::Ref<engine::OverlayImage>, 3> weapons;
        /// Hidden while that slot is empty.
        engine::Ref<engine::Object> heavyPad;
        /// Shown until the turret is set down.
        engine::Ref<engine::Object> turret;
        engine::Ref<engine::OverlayImage> mine;
        engine::Ref<engine::OverlayText> mineCount;
    };

    explicit GearPads(const View& view) : view_(view) {}

private:
    void onStart() override;
    void onFrame() override;

    View view_;
};
