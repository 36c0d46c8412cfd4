#include "scenes/garage/garage_scene.h"

namespace scenes {

void addSettingsScreen(const Layout&) {}

} // namespace scenes
