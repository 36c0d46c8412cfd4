#include "scenes/garage/garage_scene.h"

namespace scenes {

void addMainScreen(const Layout&) {}

} // namespace scenes
