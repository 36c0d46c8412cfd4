#pragma once

#include "race/enemies/level_gameplay.h"

namespace scenes {

/// Adds the spawn director with every enemy and boss and, on its own level, the endless challenge.
/// Call it once "Main Camera" and the finish holder exist: the director must see the distance of the same frame.
void addSpawnDirector(const PickUpTemplates& pickUps);

} // namespace scenes
