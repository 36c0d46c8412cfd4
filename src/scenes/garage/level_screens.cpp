/*
 * Defines one function that takes three layouts and builds nothing.
 */
#include "scenes/garage/garage_scene.h"

namespace scenes {

void addLevelScreens(const Layout&, const Layout&, const Layout&) {}

} // namespace scenes
