#pragma once

#include "scenes/kit/layout.h"

namespace scenes {

void buildGarage();

/// The draw order within the garage, added to its parts' own.
namespace garage_order {
constexpr int backdrop = -100;
/// The currency bar and the corner buttons.
constexpr int chrome = order::hud;
/// Above the corner buttons and their labels.
constexpr int overChrome = order::hud + 100;
} // namespace garage_order

/// A screen-sized piece of the room, at a place of the grid.
Layout roomCell(engine::Object& room, std::string_view name, float poz, float lev);

// Each screen is built on its own cell of the room. The top tenth of a cell lies under the currency bar, and the
// corner buttons are drawn over it.

void addMainScreen(const Layout& cell);
/// At the foot of the main screen.
void addDailyPanel(const Layout& cell);
void addSettingsScreen(const Layout& cell);
void addAboutScreen(const Layout& cell);
void addStorageScreen(const Layout& cell);
void addCarListScreen(const Layout& cell);
void addTuningScreen(const Layout& cell);
void addStatsScreen(const Layout& cell);
void addWeaponsScreen(const Layout& cell);
/// These three share the level panel.
void addLevelChoiceScreens(const Layout& sets, const Layout& levels, const Layout& tasks);

/// `glass` is the screen itself, which moves with the camera.
void addLockOverlay(const Layout& glass);
/// The music player and the workshop's ambience.
void addGarageSound();

} // namespace scenes
