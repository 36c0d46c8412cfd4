#pragma once

#include "engine/core/geometry.h"

#include <optional>

/// The numbers of a car's main gun.
struct MainGun {
    int car = 0;
    int magazine = 0;
    float reloadTicks = 0;
    int volley = 1;
    /// Where the muzzle starts, when not where the scene put it.
    std::optional<engine::Vec2> muzzle{};
};

/// The driven car's, with its parts and paint but without stat points. A car that cannot race has no magazine.
MainGun drivenGun();
