#pragma once

namespace profile {

/// Fills the profile from the save, key by key, with a fresh install's values where keys are absent.
/// It also gives the player's own car back after a level that forced another.
void loadProfile();
/// The saved language, or the device's on a fresh install.
void loadLanguage();

} // namespace profile
