#include "scenes/garage/garage_scene.h"

namespace scenes {

void addStorageScreen(const Layout&) {}

} // namespace scenes
