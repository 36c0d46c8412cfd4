#pragma once

#include "engine/core/geometry.h"
#include "profile/main_menu.h"

namespace MainMenu {

/// The column and the row of the grid of screens that the camera is on, or is sliding to.
inline float& poz = engine::shared(0.f);
inline float& lev = engine::shared(0.f);

} // namespace MainMenu

/// The garage is one large room, with its screens laid out on a grid.
namespace grid {

/// Values of `MainMenu::poz`
constexpr float settings = -4, home = 0, cars = 4, levelSets = 8, levels = 12;
/// The storage lies apart, and the camera jumps there.
constexpr float storage = -13.08f;
/// Values of `MainMenu::lev`, which are world units.
constexpr float ground = 0, upper = 8.5f, top = 17;

/// Times the screen's aspect, these give the world x of one `poz` and the x scale of everything in the room.
/// So the columns stay the same number of screens apart on any screen.
constexpr float columnStretch = 1.88f;
constexpr float roomStretch = 1.9f;

struct Cell {
    const char* screen;
    float poz;
    float lev;
};

inline constexpr auto cells = std::to_array<Cell>({
    {menuScreen::Main, home, ground},
    {menuScreen::Settings, settings, ground},
    {menuScreen::About, home, upper},
    {menuScreen::Cars, cars, ground},
    {menuScreen::Tuning, cars, upper},
    {menuScreen::Stats, cars, top},
    {menuScreen::LevelSets, levelSets, ground},
    {menuScreen::Tasks, levelSets, upper},
    {menuScreen::Levels, levels, ground},
    {menuScreen::Weapons, levels, upper},
});

engine::Vec2 worldPosition(float poz, float lev);

} // namespace grid
