/*
 * Picks the row of labels for the screen that is showing and writes all four corners from it. An
 * open storage takes precedence over `MenuScreen`, which goes on naming the screen beneath.
 */
#include "garage/control/corner_labels.h"

#include "garage/control/controller.h"
#include "profile/bilingual.h"

using namespace engine;

namespace MainMenu {
namespace {

struct Corners {
    const char* screen;
    Bilingual upRight, upLeft, downRight, downLeft;
};

constexpr Bilingual none;
constexpr Bilingual back{"Назад", "Back"};
constexpr Bilingual next{"Далее", "Next"};
constexpr Bilingual storage{"Склад", "Storage"};

// The labels run upper right, upper left, lower right, lower left, so Levels reads Guns, Storage,
// Start, Back. `none` is written like the others, so it replaces what the last screen left in that
// corner.
constexpr auto corners = std::to_array<Corners>({
    {menuScreen::Main, {"Об игре", "About"}, storage, {"Играть", "Play"}, {"Настройки", "Options"}},
    {menuScreen::Settings, none, none, back, none},
    {menuScreen::About, back, storage, none, none},
    {menuScreen::Cars, {"Тюнинг", "Tuning"}, storage, next, back},
    {menuScreen::Tuning, back, storage, none, none},
    {menuScreen::Stats, back, storage, none, none},
    {menuScreen::LevelSets, {"Задания", "Tasks"}, storage, next, back},
    {menuScreen::Tasks, back, storage, none, none},
    {menuScreen::Levels, {"Пушки", "Guns"}, storage, {"Старт", "Start"}, back},
    {menuScreen::Weapons, back, storage, none, none},
    {GarageScreen::storage, none, back, none, none},
});

} // namespace

// False while the storage lies over such a screen, as the back label is then in the upper left
// corner.
bool narrowBackButton() {
    return !StorageOn && (MenuScreen == menuScreen::Tuning || MenuScreen == menuScreen::Stats);
}

void ButtonText() {
    view.TextUpRight->align = narrowBackButton() ? Align::Right : Align::Centre;
    // As a string view, the name is compared by its characters and not by its address. A screen
    // without a row keeps the labels already there.
    const std::string_view showing = StorageOn ? GarageScreen::storage : MenuScreen.c_str();
    for (const Corners& row : corners) {
        if (row.screen != showing)
            continue;
        view.TextUpRight->text = row.upRight.text();
        view.TextUpLeft->text = row.upLeft.text();
        view.TextDownRight->text = row.downRight.text();
        view.TextDownLeft->text = row.downLeft.text();
    }
}

} // namespace MainMenu
