#include "scenes/garage/garage_scene.h"

namespace scenes {

void addBackdrop(engine::Object&, engine::Vec2) {}

} // namespace scenes
