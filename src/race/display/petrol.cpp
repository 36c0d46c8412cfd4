/*
 * Picks the fuel icon's colour anew each frame, by one of two rules: level screen or garage.
 */
#include "race/display/petrol.h"

#include "engine/core/object.h"
#include "profile/fuel.h"
#include "profile/main_menu.h"

using namespace engine;

namespace {

constexpr Color shortOfFuel{1, 0.2f, 0.2f};

Color levelTint(bool faint) {
    if (!MainMenu::enoughFuel())
        return shortOfFuel;
    return faint ? Color{1, 1, 1, 0.47f} : Color{0.75f, 0.88f, 1};
}

Color garageTint() {
    // Comes before the shortage test, so a full tank is green even if it cannot cover a start.
    if (MainMenu::petrol == MainMenu::MAXpetrol)
        return {0, 1, 0};
    if (!MainMenu::enoughFuel())
        return shortOfFuel;
    // Enough for a start, but under 50, shows yellow.
    return MainMenu::petrol >= 50 ? Color{0.5f, 1, 0} : Color{1, 1, 0};
}

} // namespace

void petrol::onStart() {
    PetrolIcon = object().get<Sprite>();
}

void petrol::onFrame() {
    PetrolIcon->color = OnLevel ? levelTint(colorRed) : garageTint();
}
