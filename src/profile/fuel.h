#pragma once

namespace MainMenu {

/// Sets `curPetrol` to the cost of the car that will drive: the level's own, else the chosen one.
void Petol();
/// The tank covers a start of the chosen level.
bool enoughFuel();

/// The fuel clock: adds to `petrol` a unit for each minute that the clock has moved forward since its last pass, and
/// takes one off for each minute that it was set back, within the tank, and saves it.
void runFuelClock();
/// The same, starting from the saved fuel; a fresh install gets a full tank.
void loadFuel();

} // namespace MainMenu
