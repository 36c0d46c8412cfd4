#include "garage/control/controller.h"

#include "garage/control/corner_labels.h"
#include "garage/control/navigation.h"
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

void resetNavigation() {
    poz = grid::home;
    lev = grid::ground;
    current = -1;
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
    const int width = screen::width();
    view.TextName->fontSize = width / 22;
    view.TextOpicanie->fontSize = width / 28;
    view.TextBonus->fontSize = width / 36;
    for (const Ref<OverlayText>& label : {view.TextUpRight, view.TextUpLeft, view.TextDownRight, view.TextDownLeft})
        label->fontSize = width / 20;
}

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
    alert = {std::max(alert.r - time::frame(), 0.2f), 0.2f, 0.2f, 1};
}

/// The win screen's "next" passes through the garage, which hands the next level off.
void startChainedLevel() {
    if (LevelInfo::LevelStatus != status::NextStart)
        return;
    LevelInfo::LevelStatus = status::None;
    poz = grid::levels;
    lev = grid::ground;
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
    if (std::exchange(GunShop::OnPolygon, false)) {
        poz = grid::levels;
        lev = grid::upper;
    }
    placeCameraMark();
    DailyTasks::resume();
}

void Controller::onStep() {
    // The lamp flickers only once it has come on.
    mig = std::max(mig - 1, 0);
    if (mig == 0 && FADE::B >= 50) {
        FADE::B = static_cast<float>(random::integer(40, 80));
        mig = random::integer(0, 20);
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
    trackFingers();
    LockAlert = LockAlert > 0 ? LockAlert - time::frame() : 0;
    showIndicators();

    GarageScreen::serve(GarageScreen::storage);
    if (!StorageOn) {
        navigate();
        GarageScreen::serve(MenuScreen);
    }
    if (crashscreen == 1)
        gui::image(wholeScreen, view.crash);
}

} // namespace MainMenu
