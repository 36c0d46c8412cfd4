/*
 * Tests one zone in the about screen's GUI pass and opens the link that the device layer supplies.
 */
#include "garage/home/about.h"

#include "engine/device/device.h"
#include "garage/control/gestures.h"
#include "profile/main_menu.h"

namespace MainMenu {

About::About() : GarageScreen(menuScreen::About) {}

void About::onScreenGui() {
    if (zone(storeZone))
        engine::device::openLink(engine::device::storeLink());
}

} // namespace MainMenu
