#pragma once

#include "engine/render/sdl.h"

#include <filesystem>

/// Pictures in memory, four bytes a pixel in the order red, green, blue, alpha.
namespace engine::bitmap {

Owned<SDL_Surface> blank(int width, int height);
Owned<SDL_Surface> load(const std::filesystem::path& file);
/// Half as wide and half as high.
Owned<SDL_Surface> halved(const SDL_Surface& source);

} // namespace engine::bitmap
