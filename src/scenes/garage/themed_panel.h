#pragma once

#include "scenes/kit/layout.h"

namespace scenes {

/// A steel panel that takes the colour theme.
void addThemedPanel(const Layout& cell, engine::Rect area);
/// A screen's name between two hazard strips.
void addScreenTitle(const Layout& cell, Words title, engine::Rect area);

} // namespace scenes
