#pragma once

#include "engine/core/geometry.h"

namespace scenes {

/// The driver on foot, with his weapons, sights and arrows.
void addHero(engine::Vec2 position);

} // namespace scenes
