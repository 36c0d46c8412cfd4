#pragma once

#include "engine/core/scene.h"
#include "engine/core/service.h"

#include <optional>

namespace engine {

/// The game's scenes, which one is open, and which has been asked for.
class SceneList : public Service<SceneList> {
public:
    explicit SceneList(std::vector<Scene> all) : scenes(std::move(all)) {}

    std::vector<Scene> scenes;
    int current = 0;
    std::optional<int> requested;
};

} // namespace engine
