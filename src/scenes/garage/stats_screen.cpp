#include "scenes/garage/garage_scene.h"

namespace scenes {

void addStatsScreen(const Layout&) {}

} // namespace scenes
