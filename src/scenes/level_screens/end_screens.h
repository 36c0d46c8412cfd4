#pragma once

#include "race/level/ui.h"
#include "scenes/level_screens/frame.h"

namespace scenes::level_screens {

/// The win and defeat screens, the results panel and the two advert offers, all hidden. They are entered in `art`.
void addEndScreens(const Layout& screen, const Places& places, UI::Screens& art);

} // namespace scenes::level_screens
