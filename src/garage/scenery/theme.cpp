/*
 * Tints the sprite once at the start, and again in each frame while the settings screen is
 * showing.
 */
#include "garage/scenery/theme.h"

#include "engine/core/object.h"
#include "profile/main_menu.h"

using namespace engine;

void Theme::onStart() {
    // Must come before `paint`, which draws through this reference.
    Sprite = object().get<engine::Sprite>();
    paint();
}

void Theme::onFrame() {
    if (MainMenu::MenuScreen == menuScreen::Settings)
        paint();
}

void Theme::paint() {
    constexpr Color steel{0.83f, 0.83f, 0.83f, 1};
    // Both colours are the same steel; under any other theme the sprite keeps the colour it has.
    if (MainMenu::theme == 0 && (ColorNum == 0 || ColorNum == 1))
        Sprite->color = steel;
}
