#pragma once

#include "scenes/level_screens/frame.h"

namespace scenes::level_screens {

/// It starts hidden.
engine::Object& addPauseScreen(const Layout& screen, const Places& places);

} // namespace scenes::level_screens
