/*
 * Asks for a check at the start, so the first frame already shows the right object; each request
 * is cleared as it is read.
 */
#include "garage/scenery/rusifikator.h"

#include "profile/main_menu.h"

#include <utility>

void rusifikator::onStart() {
    MainMenu::checkRus = true;
}

void rusifikator::onFrame() {
    if (!std::exchange(MainMenu::checkRus, false))
        return;
    rus->setActive(MainMenu::rus == 1);
    eng->setActive(MainMenu::rus != 1);
}
