/*
 * Sets both objects each frame from MainMenu::rus; a value other than 0 or 1 leaves them as they
 * are.
 */
#include "race/helpers/rusifikator_mini.h"

#include "profile/main_menu.h"

void rusifikator_mini::onFrame() {
    if (MainMenu::rus != 0 && MainMenu::rus != 1)
        return;
    e->setActive(MainMenu::rus == 0);
    r->setActive(MainMenu::rus == 1);
}
