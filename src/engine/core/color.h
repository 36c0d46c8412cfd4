/*
 * A colour of four floats, whose operators treat each channel alike, alpha included, and do not
 * clamp.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Channels run from 0 to 1; values outside that are kept, and clamped when drawn.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    /// `Color::hex(0xf0b429)`
    static constexpr Color hex(int rgb, float alpha = 1) {
        // For 0xf0b429 the shifts and masks give 240, 180 and 41. Alpha is not read from the
        // number, but comes separately as a fraction.
        return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).withAlpha(alpha);
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Fades as well as darkens: white * 0.5 has an alpha of 0.5 too.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
};

namespace colors {
constexpr Color white{1, 1, 1, 1};
constexpr Color black{0, 0, 0, 1};
constexpr Color clear{0, 0, 0, 0};
} // namespace colors

} // namespace engine
