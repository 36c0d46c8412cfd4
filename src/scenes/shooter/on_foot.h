#pragma once

#include "engine/core/geometry.h"

namespace scenes {

/// Adds what every on-foot scene has: the hero, the camera that follows him, the HUD, the level screens and the
/// rules of which layers meet. The camera stays over the sprite tagged "Ground".
/// In an arena that has a start of its own, the hero goes there instead of `heroStart`.
void addOnFoot(engine::Vec2 heroStart);

} // namespace scenes
