#pragma once

#include "scenes/kit/layout.h"

namespace scenes {

/// The steering, throttle and brake pads of control layout 1 or 2, as one group.
engine::Object& addTouchPads(const Layout& hud, int layout);

/// That car's two abilities, for either layout. `Sposobnosti` finds their pieces by name.
void addAbilityButtons(const Layout& hud, int car);

/// Lets the keyboard hold fingers on the pads.
void bindRaceKeys();

} // namespace scenes
