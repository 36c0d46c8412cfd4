/*
 * Sets the garage up when its scene starts, then leads each frame and GUI pass. `poz` and `lev`
 * hold the player's cell on the grid: the camera's mark is placed from them, and `findScreen`
 * turns them into `MenuScreen`, by which the labels and touch zones are picked. `onStart` loads
 * the profile before it calls the redraws. `onGui` settles the screen's name and the state of the
 * fingers before it serves the screen's zones, which depend on both.
 */
#include "garage/control/controller.h"

#include "garage/control/corner_labels.h"
#include "garage/control/navigation.h"
#include "garage/font_sizes.h"
#include "garage/levels/level_start.h"
#include "garage/music/test_music.h"
#include "garage/weapons/gun_shop.h"
#include "profile/ad_mob.h"
#include "profile/cars/cars.h"
#include "profile/daily_tasks.h"
#include "profile/fuel.h"
#include "profile/levels/event_windows.h"
#include "profile/levels/level_info.h"
#include "profile/loading.h"
#include "profile/saving.h"
#include "profile/screen_state.h"
#include "race/level/fade.h"

#include <utility>

using namespace engine;

namespace MainMenu {
namespace {

/// Once the lamp is as bright as `litAt`, it takes a new brightness every few physics steps.
namespace flicker {
constexpr float litAt = 50;
constexpr int dimmest = 40, brightest = 80, longestWait = 20;
} // namespace flicker

void resetNavigation() {
    poz = grid::home;
    lev = grid::ground;
    current = noSelection;
    page = 1;
    StorageOn = false;
    tap = false;
    taplock = 0;
}

void placeCameraMark() {
    view.Cam->setPosition(grid::worldPosition(poz, lev));
}

void layOut() {
    view.screen->setLocalScale({grid::roomStretch * screen::aspect(), view.screen->localScale().y});
    view.TextName->fontSize = fontSize::name();
    view.TextOpicanie->fontSize = fontSize::description();
    view.TextBonus->fontSize = fontSize::footnote();
    for (const Ref<OverlayText>& label : {view.TextUpRight, view.TextUpLeft, view.TextDownRight, view.TextDownLeft})
        label->fontSize = fontSize::cornerLabel();
}

// A cell that is not in the table leaves `MenuScreen` as it was.
void findScreen() {
    for (const grid::Cell& cell : grid::cells)
        if (cell.poz == poz && cell.lev == lev)
            MenuScreen = cell.screen;
}

void showIndicators() {
    view.indicatorInet->setActive(device::networkReachable());
    view.ImproveIndicator->setActive(curLvl > curLvlStat);
}

void dimFuelAlert() {
    Color& alert = view.PetrolAlert->color;
    // Red fades by 1 a second and stops at 0.2, so a full alert of 1 takes 0.8 seconds.
    alert = {std::max(alert.r - time::frame(), 0.2f), 0.2f, 0.2f, 1};
}

/// The win screen's "next" passes through the garage, which hands the next level off.
void startChainedLevel() {
    if (LevelInfo::LevelStatus != status::NextStart)
        return;
    // Cleared before the start is tried, so that a refused start is not repeated on the next
    // frame.
    LevelInfo::LevelStatus = status::None;
    poz = grid::levels;
    lev = grid::ground;
    // A start that is refused leaves the player in the garage.
    view.Loading->hide();
    StartLevel();
}

} // namespace

void clearItemTexts() {
    view.TextName->text.clear();
    view.TextOpicanie->text.clear();
}

void closeStorage() {
    StorageOn = false;
    Storage::Slot = 0;
    Storage::SlotOld = -1;
    clearItemTexts();
    // An exchange may have spent the batteries that the stat screen was offering a reset for.
    if (MenuScreen == menuScreen::Stats)
        TTH();
}

void Controller::onStart() {
    ControlMode = controlMode::Touch;
    if (AdMob* Admob = AdMob::find())
        Admob->CreateAndLoadRewardedAd();
    screen::setOrientation(Orientation::Portrait);
    time::setScale(1);
    resetNavigation();
    profile::loadProfile();
    TestMusic::Num = profile::load("musNum", 0);

    Activ();
    Tun();
    levselect();
    ButtonText();
    // The flag is cleared as it is read, so it changes the opening cell only once. This has to
    // follow `resetNavigation`, which would put the cell back to home, and precede
    // `placeCameraMark`, which reads it.
    if (std::exchange(GunShop::OnPolygon, false)) {
        poz = grid::levels;
        lev = grid::upper;
    }
    placeCameraMark();
    // On the way from one level to the next, the main screen must not flash by.
    view.Loading->setActive(LevelInfo::LevelStatus == status::Next);
    DailyTasks::resume();
}

void Controller::onStep() {
    mig = std::max(mig - 1, 0);
    // A wait of 0 and a wait of 1 both end on the next step. A new brightness below 50, such as
    // 45, halts the flicker until `FADE::B` is back at 50.
    if (mig == 0 && FADE::B >= flicker::litAt) {
        FADE::B = static_cast<float>(random::integer(flicker::dimmest, flicker::brightest));
        mig = random::integer(0, flicker::longestWait);
    }
}

void Controller::onFrame() {
    placeCameraMark();
    if (input::pressed(Key::Back))
        stepBack();
    Petol();
    dimFuelAlert();
    DailyTasks::ADStatus = device::networkReachable() ? advertStatus::Ready : advertStatus::NoInternet;
    startChainedLevel();
}

void Controller::onGui() {
    layOut();
    findScreen();
    loadFuel();
    LevelInfo::updateEventWindows();
    ButtonText();
    // Must come before the zones are served: it lets a new gesture be answered in this pass and
    // runs the tap lock down.
    trackFingers();
    LockAlert = LockAlert > 0 ? LockAlert - time::frame() : 0;
    showIndicators();

    GarageScreen::serve(GarageScreen::storage);
    // Read after the storage has had its turn, so a tap that opens it also keeps the screen
    // beneath from being served in this pass.
    if (!StorageOn) {
        navigate();
        GarageScreen::serve(MenuScreen);
    }
    if (crashscreen == 1)
        gui::image(wholeScreen, view.crash);
}

} // namespace MainMenu
