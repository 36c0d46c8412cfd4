#pragma once

#include "engine/core/object.h"

namespace scenes {

/// `Rubble` is gravel that lies over roads and paving as well.
enum class Surface { Slabs, Asphalt, Dirt, Gravel, Rubble };

bool isPaving(Surface surface);
/// Covers the ground around an object with another surface.
void layPatch(engine::Object& patch, Surface surface, engine::Vec2 size);

} // namespace scenes
