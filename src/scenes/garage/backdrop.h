#pragma once

#include "scenes/kit/layout.h"

namespace scenes {

/// The workshop's floor and clutter, under and between all the screens of the room, and the gloom at the edges of the
/// glass.
void addBackdrop(engine::Object& room, const Layout& glass);

} // namespace scenes
