#pragma once

#include "scenes/kit/layout.h"

namespace scenes {

struct RaceHud {
    /// All of it.
    engine::Object& menu;
    /// The strip behind the ammunition bar, which the gun sizes to its magazine.
    engine::Object& magazineStrip;
};

/// The gauges along the top of the screen, and the controls with that car's abilities along the bottom.
RaceHud addRaceHud(const Layout& screen, int car);

} // namespace scenes
