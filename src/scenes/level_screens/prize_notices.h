#pragma once

#include "scenes/level_screens/frame.h"

namespace scenes::level_screens {

/// The draw that opens supply boxes, with a notice for each prize.
void addPrizeDraw(const Layout& screen, const Places& places);

} // namespace scenes::level_screens
