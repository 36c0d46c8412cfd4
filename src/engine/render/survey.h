#pragma once

#include "engine/draw/picture.h"

#include <vector>

namespace engine {

/// The pictures that the open scene needs, each once.
struct ScenePictures {
    /// The most urgent first: those on the screen, those shown elsewhere, and those that are hidden or asked for.
    std::vector<Picture> all;
    std::vector<Picture> onScreen;
};

ScenePictures picturesOfScene();

} // namespace engine
