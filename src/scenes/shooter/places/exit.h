#pragma once

#include "engine/core/object.h"

namespace scenes {

/// A ring on the ground, tagged "Finish", with its marker text. It glows while it is open.
engine::Template shooterExit();

} // namespace scenes
