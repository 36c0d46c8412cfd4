#pragma once

#include "scenes/kit/layout.h"

#include <span>

namespace scenes {

/// Something that stands in a little scene.
struct Figure {
    const char* picture;
    /// In fractions of the scene.
    engine::Vec2 at;
    /// The picture's height, in heights of the scene.
    float size;
    /// Cars are drawn nose up, so this drives them to the right.
    float angle = -90;
};

/// The menus' small copy of a road's picture.
std::string smallRoad(std::string_view road);
/// The upright picture of one of the player's cars.
std::string carPortrait(int number);

/// Fills `area` with a strip of ground and stands the figures on it.
void addDiorama(const Layout& layout, engine::Rect area, engine::Picture ground, std::span<const Figure> figures);

} // namespace scenes
