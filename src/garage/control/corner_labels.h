#pragma once

namespace MainMenu {

/// Writes the labels of the four corner buttons for the screen that is showing.
void ButtonText();
/// The upper right button of this screen is half as wide as usual.
bool narrowBackButton();

} // namespace MainMenu
