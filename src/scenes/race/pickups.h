#pragma once

#include "engine/core/object.h"

namespace scenes::pickups {

engine::Template ammunition();
engine::Template repair();
engine::Template rockets();

} // namespace scenes::pickups
