/*
 * Resizes the plate every frame to fit its count: 12 has two digits, so it is 6 wide.
 */
#include "race/display/plasticfon.h"

#include "engine/core/object.h"
#include "profile/main_menu.h"

void plasticfon::onFrame() {
    const std::string str =
        std::to_string(MainMenu::bonus[counted == bon4 ? booster::Ammunition : booster::AutoRepair]);
    object().setLocalScale({3 * static_cast<float>(str.size()), 5});
}
