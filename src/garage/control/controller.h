#pragma once

#include "engine/engine.h"
#include "garage/control/garage_screen.h"
#include "garage/control/gestures.h"
#include "garage/control/grid.h"
#include "garage/zones.h"

namespace MainMenu {

/// The objects of the garage that belong to no single screen.
struct View {
    /// Marks the cell that the camera is pulled to.
    engine::Ref<engine::Object> Cam;
    /// Holds every screen, and is stretched to the screen's shape.
    engine::Ref<engine::Object> screen;
    /// The name and the description of the chosen item, and a third line.
    engine::Ref<engine::OverlayText> TextName, TextOpicanie, TextBonus;
    engine::Ref<engine::OverlayText> TextUpRight, TextUpLeft, TextDownRight, TextDownLeft;
    engine::Ref<engine::Object> indicatorInet, ImproveIndicator, Loading;
    engine::Ref<engine::Sprite> PetrolAlert;
    engine::Ref<engine::SoundSource> audio;
    engine::Clip klik;
    engine::Picture crash;
};
/// Filled in by the garage scene before it builds its screens.
inline View& view = engine::shared<View>();

constexpr int noSelection = -1;
/// The selected tuning cell or stat row.
inline int& current = engine::shared(noSelection);
/// The car list's page. It has only one.
inline int& page = engine::shared(1);
/// Seconds of darkness before the lamp comes on over a newly shown car.
constexpr float pause = 0.05f;

/// Empties `TextName` and `TextOpicanie`.
void clearItemTexts();
/// Closes the storage and drops its selection.
void closeStorage();

/// Redraws the chosen car.
void Activ();
/// Redraws the tuning screen.
void Tun();
/// Redraws the stat-point screen.
void TTH();

/// Runs the garage: loads the profile, moves the camera's mark, and leads the GUI pass.
/// It is the scene's first behaviour, so the profile is loaded after everything has woken and before anything starts.
class Controller : public engine::Behaviour {
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onGui() override;

    /// Physics steps until the lamp's next flicker.
    int mig = 0;
};

} // namespace MainMenu
