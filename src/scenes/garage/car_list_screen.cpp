#include "scenes/garage/garage_scene.h"

namespace scenes {

void addCarListScreen(const Layout&) {}

} // namespace scenes
