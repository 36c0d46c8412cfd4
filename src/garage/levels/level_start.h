#pragma once

namespace MainMenu {

/// Follows a change of the chosen set or level: prices the start, and saves the set's lock.
void levselect();
/// Charges the fuel, swaps in the level's car and loads its first stage. With too little fuel it flashes the gauge.
void StartLevel();

} // namespace MainMenu
