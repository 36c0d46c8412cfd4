#pragma once

#include "engine/core/geometry.h"

/// The race's touch zones, for control layout 1 or 2.
struct CarControls {
    // The upper edges of the zones, in screen fractions from the bottom.
    static constexpr float steeringTop = 0.23f;
    static constexpr float abilityTop = 0.35f;
    static constexpr float brakeTop = 0.18f;
    static constexpr float throttleTop = 0.4f;

    explicit constexpr CarControls(int layout) : side(layout == 2 ? 0.2f : 0.35f) {}

    /// The width of the left and right columns.
    float side;

    constexpr engine::Rect left() const { return {0, 1 - steeringTop, side, steeringTop}; }
    constexpr engine::Rect right() const { return {1 - side, 1 - steeringTop, side, steeringTop}; }
    constexpr engine::Rect ability1() const { return {0, 1 - abilityTop, side, abilityTop - steeringTop}; }
    constexpr engine::Rect ability2() const { return {1 - side, 1 - abilityTop, side, abilityTop - steeringTop}; }
    constexpr engine::Rect brake() const { return {side, 1 - brakeTop, 1 - 2 * side, brakeTop}; }
    constexpr engine::Rect throttle() const { return {side, 1 - throttleTop, 1 - 2 * side, throttleTop - brakeTop}; }
};
