#pragma once

/// How long the two abilities take to recharge and how long they run, in physics steps.
/// A deployable turret's `active1` counts its shots instead.
struct AbilityTiming {
    float time1 = 1000;
    int active1 = 1;
    float time2 = 1000;
    int active2 = 1;
};

/// The driven car's, with its parts, paint and stat points.
AbilityTiming drivenAbilityTiming();
