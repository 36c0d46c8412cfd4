#include "scenes/level_screens/level_screens.h"

namespace scenes {

void addLevelScreens(const PlayScreen&, engine::Object&, Words) {}

} // namespace scenes
