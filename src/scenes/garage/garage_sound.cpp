#include "scenes/garage/garage_scene.h"

namespace scenes {

void addGarageSound() {}

} // namespace scenes
