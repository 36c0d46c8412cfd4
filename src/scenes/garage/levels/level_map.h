#pragma once

#include "profile/levels/level_sets.h"
#include "scenes/kit/layout.h"

namespace scenes {

/// The part of a level's tile that shows its picture. Tiles count from 0.
engine::Rect levelTileFace(const Layout& cell, int tile);

/// A set's map: on each of its levels' tiles, the road and what waits on it.
engine::Object& addLevelMap(const Layout& cell, const LevelInfo::LevelSet& set);

/// A road with its usual traffic, as a background.
engine::Object& addRoadScene(const Layout& cell, std::string_view road, engine::Rect area);

} // namespace scenes
