#include "scenes/enemies/spawn_director.h"

namespace scenes {

void addSpawnDirector(const PickUpTemplates&) {}

} // namespace scenes
