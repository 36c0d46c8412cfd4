#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

#include <array>

/// The start screen's strip of two boosters, with the hint over it and the level's tip.
class BonusActivation : public engine::Behaviour {
public:
    /// Double money first, then double experience.
    struct Strip {
        std::array<engine::Ref<engine::Sprite>, 2> booster;
        /// The buttons that the icons stand on.
        std::array<engine::Ref<engine::Object>, 2> light;
        engine::Ref<engine::OverlayText> boosterText, tipText;
    };

    explicit BonusActivation(const Strip& parts) : strip(parts) {}

    /// The running stage's tip; most have none.
    static const std::string& tip();
    /// The strip offers its boosters: on a race, but not on the first one, where a new player has enough to learn.
    static bool offered();

private:
    void onStart() override;
    void onDisable() override;
    void onFrame() override;
    void onGui() override;
    void switchOff();

    Strip strip;
};
