#pragma once

#include "scenes/kit/play_screen.h"

namespace scenes {

/// Adds all that frames a stage: the start, pause, win and defeat screens with their controller, the time control
/// and the prize draw. `menu` is the HUD, which the end screens hide. `keyHint` tells the start screen which keys
/// play the stage.
void addLevelScreens(const PlayScreen& screen, engine::Object& menu, Words keyHint);

} // namespace scenes
