/*
 * In each frame the lock shows if the screen in view has its own flag set: a locked car does not
 * show on the level screens. The alert's colour is mixed from `LockAlert`, which a refused move
 * sets to 1.
 */
#include "garage/control/lock_alert.h"

#include "profile/main_menu.h"

using namespace engine;
using namespace MainMenu;

void lockAlert::onFrame() {
    const bool locked = (LockedCar && MenuScreen == menuScreen::Cars) ||
                        (LockedSet && MenuScreen == menuScreen::LevelSets) ||
                        (LockedLev && MenuScreen == menuScreen::Levels);
    Lock->setActive(locked);
    // At `LockAlert` 1 both kinds are red: the white one goes from {1, 1, 1} to {1, 0, 0}, the
    // dark one from {0, 0.2, 0.2} to {1, 0.2, 0.2}.
    if (!locked)
        Alert->color = colors::clear;
    else
        Alert->color = white ? Color{1, 1 - LockAlert, 1 - LockAlert, 1} : Color{LockAlert, 0.2f, 0.2f, 1};
}
