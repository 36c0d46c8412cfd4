#pragma once

#include "support/session.h"
#include "support/virtual_display.h"

// Ways through the garage, made by touch as a player makes them.

/// A save with every level open: all sets beaten, every record at its best (33 stars, and 10 more from kills) and
/// a full tank. `changes` are laid over it.
engine::SavedValues veteranSave(const engine::SavedValues& changes = {});

/// `save` with so many units in the tank at a session's first minute.
engine::SavedValues withFuel(int units, engine::SavedValues save = {});

/// From anywhere in the garage to a `menuScreen`. The save must be past the first level, which otherwise starts
/// on leaving the main screen.
void openScreen(Session& game, std::string_view screen);
/// Opens the storage over the screen that is showing.
void openStorage(Session& game);

/// Picks a set and a level, and stays on the levels screen.
void chooseLevel(Session& game, int set, int level);
/// The same, and then starts it. Ends on the first stage's start screen.
void enterLevel(Session& game, int set, int level);
/// Presses the start button of the running stage, whichever its kind.
void passStartScreen(Session& game);
/// Enters a level and begins to play it.
void playLevel(Session& game, int set, int level);

/// The size of the game's window, upright, on a display of 800 x 600.
constexpr engine::Vec2 uprightWindow{304, 540};

/// In the game's window, upright on such a display: opens the settings from the main screen and chooses Russian,
/// again and again until the save holds it. Whether it does in the end.
bool chooseRussianInWindow(const VirtualDisplay& display, const std::string& window, const std::filesystem::path& save);
/// The same, on the settings: chooses English again and again until the game tells the terminal that its write has
/// failed and will be tried again. That line, or an empty one if the game has ended first.
std::string chooseEnglishUntilItsWriteFails(const VirtualDisplay& display, const std::string& window, Process& game);
