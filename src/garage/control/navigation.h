#pragma once

namespace MainMenu {

/// Tests the corner zones and swipes that lead away from the screen that is showing.
/// The tuning and weapons screens test their own, as leaving them drops a selection.
void navigate();
/// The back key: closes the storage, or goes one screen towards the main one.
void stepBack();

} // namespace MainMenu
