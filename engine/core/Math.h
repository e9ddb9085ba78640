/*
 * Supplies plain float value types and inline helpers that keep no shared state. Affine2D carries
 * points between spaces: TRS builds a matrix, operator* chains two of them, and Apply or
 * TransformRect maps points and boxes through the result. Rect grows bounds from nothing, with
 * Empty as the start value, Encapsulate to extend it and IsEmpty to tell whether anything was
 * added. The Lerp overloads build on the operators of the types they blend.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles and
// the 2D affine matrix used by transforms. Angles are in degrees unless a name says Rad.

#include <algorithm>
#include <cmath>

namespace stackora {

constexpr float PI = 3.14159265358979f;
constexpr float DEG_TO_RAD = PI / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / PI;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison without tolerance: equal results of different arithmetic may still compare
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared: {3, 4} gives 25, where Length gives 5.
    constexpr float LengthSquared() const { return x * x + y * y; }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

// RGBA, each component 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Alpha is scaled as well, and nothing is clamped. Lerp relies on that, since its b - a can
    // have negative components.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle given by its corners.
struct Rect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    constexpr float Width() const { return xMax - xMin; }
    constexpr float Height() const { return yMax - yMin; }
    constexpr Vec2 Center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    // All four edges are inclusive, so a point on the border shared by two rectangles is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    // Touching counts as overlap: x ranges 0..1 and 1..2 overlap when the y ranges do too.
    constexpr bool Overlaps(const Rect& o) const {
        return xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax;
    }
    constexpr bool operator==(const Rect&) const = default;
    // An empty rectangle that any Encapsulate call replaces.
    static constexpr Rect Empty() { return {1e30f, 1e30f, -1e30f, -1e30f}; }
    // A rectangle of zero size is not empty; it still holds one point.
    constexpr bool IsEmpty() const { return xMin > xMax || yMin > yMax; }
    // Starting from Empty, the first point becomes both corners: for x = 2, min(1e30, 2) and
    // max(-1e30, 2) both give 2.
    void Encapsulate(Vec2 p) {
        xMin = std::min(xMin, p.x); yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x); yMax = std::max(yMax, p.y);
    }
    void Encapsulate(const Rect& o) {
        // Without this check the 1e30 corners of an empty rectangle would be taken as real points
        // and stretch the bounds enormously.
        if (o.IsEmpty()) return;
        Encapsulate(Vec2{o.xMin, o.yMin});
        Encapsulate(Vec2{o.xMax, o.yMax});
    }
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Rotation(float degrees) {
        float s = std::sin(degrees * DEG_TO_RAD), co = std::cos(degrees * DEG_TO_RAD);
        // (a, b) is the image of the x axis and (c, d) that of the y axis. 90 degrees sends (1, 0)
        // to (0, 1), which is counter-clockwise with y up.
        return {co, s, -s, co, 0, 0};
    }
    static Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Translation * Rotation * Scale, the usual order of a transform.
    static Affine2D TRS(Vec2 t, float degrees, Vec2 s) {
        float sn = std::sin(degrees * DEG_TO_RAD), co = std::cos(degrees * DEG_TO_RAD);
        // The three matrices multiplied out. With t = (5, 0), 90 degrees and s = (2, 1), the point
        // (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (5, 2).
        return {co * s.x, sn * s.x, -sn * s.y, co * s.y, t.x, t.y};
    }

    // The right operand is applied first, so a parent goes on the left. Translation({5, 0}) *
    // Scale({2, 2}) sends (1, 0) to (7, 0); the swapped product sends it to (12, 0).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,
                a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves the translation out, for directions and offsets, which have no position.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const {
        float det = Determinant();
        // A matrix that flattens the plane has no inverse. The all-zero result sends every point
        // to the origin, so callers who need to tell must check Determinant.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone in the inverted axes, so that (tx, ty) maps back to (0, 0).
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Vec2 Translation() const { return {tx, ty}; }
    // Rotation of the x axis, in degrees.
    float RotationDegrees() const { return std::atan2(b, a) * RAD_TO_DEG; }
    // Lengths of the transformed axes; y is negative for a mirrored matrix.
    Vec2 LossyScale() const {
        float sx = std::sqrt(a * a + b * b);
        float sy = std::sqrt(c * c + d * d);
        // The sign of the determinant cannot say which axis was mirrored, so y gets it by
        // convention. Scale({-1, 1}) reads back as scale (1, -1) with a rotation of 180 degrees,
        // which is the same matrix.
        return {sx, Determinant() < 0 ? -sy : sy};
    }
    // Bounding box of a rectangle after this transform.
    Rect TransformRect(const Rect& r) const {
        // Under rotation any corner can become an extreme, so all four are mapped. The unit square
        // turned by 45 degrees gives x from about -0.707 to 0.707 and y from 0 to about 1.414.
        Rect out = Rect::Empty();
        out.Encapsulate(Apply({r.xMin, r.yMin}));
        out.Encapsulate(Apply({r.xMax, r.yMin}));
        out.Encapsulate(Apply({r.xMin, r.yMax}));
        out.Encapsulate(Apply({r.xMax, r.yMax}));
        return out;
    }
};

// If lo is greater than hi, the result is hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t is not clamped, so values outside 0..1 extrapolate: Lerp(10, 20, 1.5) is 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }
// The angle in [0, 360).
inline float NormalizeAngle360(float degrees) {
    // fmod keeps the sign of its first argument: -90 stays -90 and becomes 270 below.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which lies outside the range.
    return r >= 360.0f ? 0.0f : r;
}
// Shortest signed difference from `from` to `to`, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    // The remainder lies strictly between -360 and 360, so one correction is enough. From 350 to
    // 10 it is -340, which becomes 20; -180 becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace stackora
