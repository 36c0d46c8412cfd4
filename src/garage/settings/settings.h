#pragma once

#include "engine/core/object.h"
#include "garage/control/garage_screen.h"

#include <array>

namespace settings_zones {

constexpr engine::Rect russian{0.2f, 0.23f, 0.3f, 0.1f};
constexpr engine::Rect english{0.5f, 0.23f, 0.3f, 0.1f};
constexpr engine::Rect musicScale{0.1f, 0.4f, 0.8f, 0.1f};
constexpr engine::Rect soundScale{0.1f, 0.56f, 0.8f, 0.1f};
constexpr engine::Rect controlLayout{0.1f, 0.71f, 0.25f, 0.09f};
constexpr engine::Rect crashOverlay{0.375f, 0.71f, 0.25f, 0.09f};

/// A scale has a zone for each of `Settings::volumes`.
constexpr engine::Rect volumeStep(engine::Rect scale, std::size_t step) {
    return scale.part({0.25f * static_cast<float>(step), 0, 0.25f, 1});
}

} // namespace settings_zones

namespace MainMenu {

/// The settings screen. Every choice is saved at once.
class Settings : public GarageScreen {
public:
    static constexpr std::array volumes{0.f, 0.33f, 0.66f, 1.f};

    /// The local y of a volume's marker.
    static constexpr float markerPlace(float volume) { return volume * -2.3f + 5.1f; }

    struct Parts {
        engine::Ref<engine::Object> curSound, curMus;
        /// The pictures of the two control layouts.
        engine::Ref<engine::Object> buttons1, buttons2;
        /// Signs of a games service, for when the player is signed in to one.
        engine::Ref<engine::Object> GPgamepad, GPachieve;
    };

    explicit Settings(const Parts& parts);

private:
    void onStart() override { draw(); }
    void onScreenGui() override;
    void draw();

    Parts parts_;
};

} // namespace MainMenu
