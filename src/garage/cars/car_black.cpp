#include "garage/cars/car_black.h"

#include "profile/main_menu.h"

using namespace engine;

void CarBlack::onWake() {
    sprite = object().get<Sprite>();
}

void CarBlack::onEnable() {
    // A row is tapped after the frame's updates, and a locked car must not show its colours for that frame.
    onFrame();
}

void CarBlack::onFrame() {
    sprite->color = MainMenu::LockedCar ? colors::black : colors::white;
}
