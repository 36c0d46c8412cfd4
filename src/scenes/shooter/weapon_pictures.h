#pragma once

#include "engine/draw/picture.h"

namespace scenes {

/// A weapon from the side, by its id. Any other number gives the sign of an empty slot.
engine::Picture weaponPicture(int id);

} // namespace scenes
