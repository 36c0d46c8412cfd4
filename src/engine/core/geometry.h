#pragma once

#include <cmath>

namespace engine {

// Angles are degrees, counter-clockwise, everywhere outside this file.
constexpr float radiansPerDegree = 3.14159265358979f / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }

    constexpr bool isZero() const { return x == 0 && y == 0; }
    float length() const { return std::sqrt(x * x + y * y); }
    /// The zero vector stays zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
    /// The angle from +x to this vector, in (-180, 180].
    float angle() const { return std::atan2(y, x) / radiansPerDegree; }
    /// The angle from +y to this vector, in (-180, 180].
    float bearing() const { return std::atan2(-x, y) / radiansPerDegree; }
    Vec2 rotated(float degrees) const;
};

constexpr Vec2 operator*(float k, Vec2 v) {
    return v * k;
}
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
/// The unit vector at `degrees` from +x.
Vec2 heading(float degrees);

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}
/// Blends from `a` to `b`; `t` is clamped to 0..1.
constexpr float blend(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
constexpr Vec2 blend(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * clamp01(t);
}
/// The same angle in [0, 360).
float wrapAngle(float degrees);
/// The shortest signed turn from one angle to another.
float turnBetween(float from, float to);
/// Blends along the shortest turn; `t` is clamped to 0..1.
float blendAngle(float from, float to, float t);

/// Ties go to the even neighbour. Both roundings saturate, and read NaN as 0.
int roundToInt(double value);
int floorToInt(double value);

/// A rectangle in fractions of the screen, measured from its top-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool overlaps(Rect r) const { return x < r.x + r.w && r.x < x + w && y < r.y + r.h && r.y < y + h; }
    constexpr Rect inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    /// The piece of this rectangle that `r` would be of the whole screen.
    constexpr Rect part(Rect r) const { return {x + r.x * w, y + r.y * h, r.w * w, r.h * h}; }
};

constexpr Rect wholeScreen{0, 0, 1, 1};

/// An axis-aligned box.
struct Bounds {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr Vec2 size() const { return max - min; }
    constexpr bool overlaps(Bounds b) const {
        return b.max.x > min.x && b.max.y > min.y && b.min.x < max.x && b.min.y < max.y;
    }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// A 2D affine transform, given by where it puts the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine from(Vec2 position, float degrees, Vec2 scale);

    constexpr bool operator==(const Affine&) const = default;
    constexpr Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 point(Vec2 p) const { return origin + vector(p); }
    constexpr Affine operator*(const Affine& inner) const {
        return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
    }
    /// A transform squashed flat has no inverse; it gives one that only undoes the translation.
    Affine inverse() const;
    /// The box around the image of `box`.
    Bounds around(Bounds box) const;
};

} // namespace engine
