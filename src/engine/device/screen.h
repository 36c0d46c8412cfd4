#pragma once

namespace engine {

enum class Orientation { Portrait, Landscape };

/// "The screen" is the picture: between 9:20 and 9:16, upright or on its side, and letterboxed in the window.
namespace screen {

/// In pixels.
int width();
int height();
/// Width over height.
float aspect();

Orientation orientation();
void setOrientation(Orientation orientation);
/// Holds the picture at 9:16 until the next scene load.
void lockShape();

} // namespace screen
} // namespace engine
