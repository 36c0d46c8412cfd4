#pragma once

#include "engine/core/object.h"

namespace scenes {

/// Adds what the endless challenge throws at the player besides its oncoming traffic.
void addEndlessChallenge(engine::Object& camera);

} // namespace scenes
