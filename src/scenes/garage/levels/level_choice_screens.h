#pragma once

#include "profile/levels/panel/level_panel.h"
#include "scenes/kit/layout.h"

namespace scenes {

/// Under the upper corner buttons of the level-set, levels and tasks screens.
constexpr engine::Rect screenHeading{0.02f, 0.203f, 0.96f, 0.092f};

// Each builds one screen, and enters its objects in the views that the level panel draws through.

void addSetsScreen(const Layout& cell, LevelInfo::SetView& view);
void addLevelsScreen(const Layout& cell, LevelInfo::SetView& sets, LevelInfo::LevelView& view);
void addTasksScreen(const Layout& cell, LevelInfo::TaskView& view);

} // namespace scenes
