#pragma once

#include "scenes/kit/layout.h"

namespace scenes {

/// The most that a car takes into a race, with its best paint, parts and stat points: car 5's 150 hit points and
/// 300 cartridges, with 30 and 50 points. The bars' slots are as long as these.
constexpr float mostHitPoints = 180;
constexpr int mostCartridges = 350;

struct RaceHud {
    /// All of it.
    engine::Object& menu;
    /// The strip behind the ammunition bar, which the gun sizes to its magazine.
    engine::Object& magazineStrip;
};

/// The gauges along the top of the screen, and the controls with that car's abilities along the bottom.
RaceHud addRaceHud(const Layout& screen, int car);

} // namespace scenes
