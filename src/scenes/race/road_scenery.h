#pragma once

#include "race/road/roadside_prop.h"

namespace scenes {

/// What sets a road apart, beside its texture.
struct RoadScenery {
    /// What stands along it, and what lies on it.
    std::vector<PropKind> verge;
    std::vector<PropKind> surface;
    /// What the tyres throw up, and the marks that they leave.
    engine::Color dust;
    engine::Color tracks;
};

/// For the level's road.
RoadScenery roadScenery();

} // namespace scenes
