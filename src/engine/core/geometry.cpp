/*
 * Turns, rounding and affine maps in two dimensions. Angles are in degrees, and `wrapAngle` brings
 * them to 0 or more and below 360, so that `heading` can compare them with the quarter turns.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

int saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // Converting NaN or a value beyond the range of int is undefined in C++, so NaN becomes 0 and
    // the rest stop at the limits.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace

Vec2 heading(float degrees) {
    // Quarter turns are exact, so that what is drawn upright stays on whole pixels.
    const float angle = wrapAngle(degrees);
    if (angle == 0)
        return {1, 0};
    if (angle == 90)
        return {0, 1};
    if (angle == 180)
        return {-1, 0};
    if (angle == 270)
        return {0, -1};
    return {std::cos(angle * radiansPerDegree), std::sin(angle * radiansPerDegree)};
}

Vec2 Vec2::rotated(float degrees) const {
    const Vec2 axis = heading(degrees);
    return {x * axis.x - y * axis.y, x * axis.y + y * axis.x};
}

float wrapAngle(float degrees) {
    if (degrees >= 0 && degrees < 360)
        return degrees;
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -1e-6 comes out as 360 once rounded to a float, and becomes 0
    // here, as NaN does.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float turnBetween(float from, float to) {
    const float turn = wrapAngle(to - from);
    // The shorter way round, above -180 and up to 180: from 350 to 10 is 20, and from 10 to 350 is
    // -20.
    return turn > 180 ? turn - 360 : turn;
}

float blendAngle(float from, float to, float t) {
    return wrapAngle(from + turnBetween(from, to) * clamp01(t));
}

int roundToInt(double value) {
    return saturate(std::nearbyint(value));
}

int floorToInt(double value) {
    return saturate(std::floor(value));
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = heading(degrees);
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
}

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    Affine result;
    if (determinant != 0) {
        result.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
        result.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
    }
    // Needs the inverted axes, so it comes after them.
    result.origin = -result.vector(origin);
    return result;
}

Bounds Affine::around(Bounds box) const {
    const Vec2 half = box.size() / 2;
    // Absolute values add up the furthest that any corner gets from the centre: a 2 by 2 box
    // turned by 45 degrees reaches about 1.41 each way.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    const Vec2 centre = point(box.centre());
    return {centre - reach, centre + reach};
}

} // namespace engine
