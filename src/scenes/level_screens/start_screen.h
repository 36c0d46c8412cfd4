#pragma once

#include "scenes/level_screens/frame.h"

namespace scenes::level_screens {

/// It starts hidden.

engine::Object& addStartScreen(const Layout& screen, const Places& places, Words keyHint);

} // namespace scenes::level_screens
