#pragma once

#include "engine/engine.h"

/// Chooses the HUD's control layout and goal icon, and keeps the pause button's face right.
class buttons : public engine::Behaviour {
public:
    struct Parts {
        /// The first of each kind is shown to begin with.
        engine::Ref<engine::Object> buttons1, buttons2;
        engine::Ref<engine::Object> iconFinish, iconBoss, iconRecord;
        /// The pause button, and its two faces.
        engine::Ref<engine::Sprite> knopka;
        engine::Picture pause, play;
    };

    explicit buttons(const Parts& given) : parts_(given) {}

private:
    void onStart() override;
    void onFrame() override;

    Parts parts_;
};
