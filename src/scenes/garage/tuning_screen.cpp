#include "scenes/garage/garage_scene.h"

namespace scenes {

void addTuningScreen(const Layout&) {}

} // namespace scenes
