/*
 * Small float value types for vectors, colours and rectangles, with scalar helpers beside them.
 * Arithmetic returns new values, and the compound operators are built on the plain ones. Equality
 * is exact for each component, so results that carry rounding error may compare unequal. The
 * ReflectFields overloads are what the generic Visit finds by argument-dependent lookup, which
 * lets these types be read and written field by field.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    Vector2() = default;
    Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    // For (3, 4) the sum is 25 and the length 5.
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // t is not clamped, so values outside 0 to 1 extrapolate: from (0, 0) to (10, 0), t = 1.5
    // gives (15, 0).
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    Vector3() = default;
    Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Conversions are implicit both ways. Going to Vector2 drops z, so a round trip brings it back
    // as 0.
    Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    operator Vector2() const { return {x, y}; }
    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Multiplies component by component: (1, 2, 3) and (2, 2, 2) give (2, 4, 6).
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Length(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 Zero() { return {0, 0, 0}; }
    static Vector3 One() { return {1, 1, 1}; }
};

struct Color {
    // Defaults to opaque white, unlike the vectors, which start at zero; use Clear() for all
    // zeros.
    float r = 1, g = 1, b = 1, a = 1;
    Color() = default;
    Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    // Alpha is blended like the other channels and t is not clamped: Clear to White at 0.25 gives
    // 0.25 in all four.
    static Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // All four edges count as inside, so two rects that share an edge both contain the points on
    // it. Rect(0, 0, 10, 10) contains (10, 10).
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// These names become the stored field names; after a rename, older data no longer matches and the
// field keeps its value on reading.
inline void ReflectFields(Visitor& v, Vector2& p) {
    v.Field("x", p.x);
    v.Field("y", p.y);
}
inline void ReflectFields(Visitor& v, Vector3& p) {
    v.Field("x", p.x);
    v.Field("y", p.y);
    v.Field("z", p.z);
}
inline void ReflectFields(Visitor& v, Color& c) {
    v.Field("r", c.r);
    v.Field("g", c.g);
    v.Field("b", c.b);
    v.Field("a", c.a);
}
inline void ReflectFields(Visitor& v, Rect& r) {
    v.Field("x", r.x);
    v.Field("y", r.y);
    v.Field("width", r.width);
    v.Field("height", r.height);
}

namespace Mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Clamped, unlike the Lerp of the vector types: Lerp(0, 10, 1.5) gives 10, LerpUnclamped 15.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude but has a floor of about 9.5e-7, so values
    // near zero can still match. Around 1000 it is about 0.001, so 1000 and 1000.0005 are equal
    // here.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
} // namespace Mathf

} // namespace engine
