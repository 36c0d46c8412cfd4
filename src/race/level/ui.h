#pragma once

#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "profile/ad_mob.h"
#include "profile/screen_state.h"

#include <array>

namespace UI {

/// The art that the controller shows and hides. All but the first two start hidden.
struct Screens {
    /// Holds the rest, and is stretched to the screen's shape.
    engine::Ref<engine::Object> screen;
    /// The HUD.
    engine::Ref<engine::Object> menu;
    /// The start screen.
    engine::Ref<engine::Object> bonusscreen;
    engine::Ref<engine::Object> pausescreen;
    /// With its two sets of buttons: next and menu, or the menu alone.
    engine::Ref<engine::Object> winscreen, winButtons0, winButtons1;
    /// With its two headings; the second is the endless challenge's.
    engine::Ref<engine::Object> deadscreen, stringYouDied, stringYourRecord;
    engine::Ref<engine::Object> results;
    engine::Ref<engine::Text> textResults;
    engine::Ref<engine::Object> win_offer, lose_offer;
    /// One on each offer.
    std::array<engine::Ref<engine::Text>, 2> textGetExtra;
};

/// Runs a stage from its start screen to its end screen, by way of the level status, and pays for a won level.
class Controller : public engine::Behaviour {
public:
    explicit Controller(const Screens& screens) : art(screens) {}

private:
    void onStart() override;
    void onFrame() override;
    void onGui() override;

    void fitScreen();
    /// The advert offers of the two end screens.
    void Reward();
    void runStartScreen();
    void runPauseButtons();
    void runWinScreen();
    void runDefeatScreen();

    void startButton();
    void pauseButton();

    Screens art;
    engine::Ref<AdMob> Admob;
    /// This stage has shown its one advert.
    bool reward = false;
};

} // namespace UI
