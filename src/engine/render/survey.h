#pragma once

#include "engine/draw/picture.h"

#include <vector>

namespace engine {

/// The pictures that the open scene needs, each once, the most urgent first: those on the screen, those that are
/// shown elsewhere, and those that are hidden or asked for.
std::vector<Picture> picturesOfScene();

} // namespace engine
