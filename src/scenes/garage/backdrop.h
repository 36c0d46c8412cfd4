#pragma once

#include "engine/core/object.h"

namespace scenes {

/// The workshop's floor and clutter, under and between all the screens of the room.
void addBackdrop(engine::Object& room, engine::Vec2 screenSize);

} // namespace scenes
