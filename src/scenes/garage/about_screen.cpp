#include "scenes/garage/garage_scene.h"

namespace scenes {

void addAboutScreen(const Layout&) {}

} // namespace scenes
