#include "garage/cars/locks.h"

#include "profile/main_menu.h"

using namespace engine;
using namespace MainMenu;

void CarBlack::onWake() {
    sprite = object().get<Sprite>();
}

void CarBlack::onEnable() {
    // A row is tapped after the frame's updates, and a locked car must not show its colours for that frame.
    onFrame();
}

void CarBlack::onFrame() {
    sprite->color = LockedCar ? colors::black : colors::white;
}

void lockAlert::onFrame() {
    const bool locked = (LockedCar && MenuScreen == menuScreen::Cars) ||
                        (LockedSet && MenuScreen == menuScreen::LevelSets) ||
                        (LockedLev && MenuScreen == menuScreen::Levels);
    Lock->setActive(locked);
    if (!locked)
        Alert->color = colors::clear;
    else
        Alert->color = white ? Color{1, 1 - LockAlert, 1 - LockAlert, 1} : Color{LockAlert, 0.2f, 0.2f, 1};
}
