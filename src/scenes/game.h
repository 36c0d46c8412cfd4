#pragma once

#include "engine/runtime.h"

namespace scenes {

/// Scrapway, ready to be run in a window or by the playtest driver.
engine::Game game();

} // namespace scenes
