#include "scenes/garage/garage_scene.h"

namespace scenes {

void addLockOverlay(const Layout&) {}

} // namespace scenes
