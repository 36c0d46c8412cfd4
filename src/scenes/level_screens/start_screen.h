#pragma once

#include "scenes/level_screens/frame.h"

namespace scenes::level_screens {

// Both start hidden.

engine::Object& addStartScreen(const Layout& screen, const Places& places, Words keyHint);
engine::Object& addPauseScreen(const Layout& screen, const Places& places);

} // namespace scenes::level_screens
