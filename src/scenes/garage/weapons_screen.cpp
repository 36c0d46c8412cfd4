#include "scenes/garage/garage_scene.h"

namespace scenes {

void addWeaponsScreen(const Layout&) {}

} // namespace scenes
