// Small value types shared by every engine service: vectors, colours and rotations.
// Rotations are unit quaternions so that a half turn about y (the game's mirroring)
// composes with turns about the screen axis exactly as the game expects.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // Channel by channel, as a tint applies.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;

    static Quat identity() { return {}; }
    static Quat axisAngle(Vec3 axis, float degrees) {
        float h = degrees * kDegToRad * 0.5f, s = std::sin(h);
        float n = axis.length();
        if (n == 0) return {};
        return {axis.x / n * s, axis.y / n * s, axis.z / n * s, std::cos(h)};
    }
    // Turns about z, then x, then y, in degrees (the usual order for euler angles of a 2D scene).
    static Quat euler(float xDeg, float yDeg, float zDeg) {
        return axisAngle({0, 1, 0}, yDeg) * axisAngle({1, 0, 0}, xDeg) * axisAngle({0, 0, 1}, zDeg);
    }
    static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }

    constexpr Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quat conjugate() const { return {-x, -y, -z, w}; }
    constexpr float dot(const Quat& q) const { return x * q.x + y * q.y + z * q.z + w * q.w; }

    constexpr Vec3 rotate(Vec3 v) const {
        // v' = v + 2w(q×v) + 2 q×(q×v)
        Vec3 q{x, y, z};
        Vec3 t{2 * (q.y * v.z - q.z * v.y), 2 * (q.z * v.x - q.x * v.z), 2 * (q.x * v.y - q.y * v.x)};
        return {v.x + w * t.x + (q.y * t.z - q.z * t.y),
                v.y + w * t.y + (q.z * t.x - q.x * t.z),
                v.z + w * t.z + (q.x * t.y - q.y * t.x)};
    }

    // Euler angles (degrees) in the same convention as euler(); good enough for display and dumps.
    Vec3 eulerAngles() const;
};

inline Vec3 Quat::eulerAngles() const {
    // Inverse of Y * X * Z.
    float sinX = 2 * (w * x - y * z);
    sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
    float ex = std::asin(sinX);
    float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    auto wrap = [](float d) { return d < 0 ? d + 360.0f : d; };
    return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

// A 2D affine placement (what a sprite or collider needs of a 3D transform seen from the camera).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // columns: x axis (a, b), y axis (c, d)
    float tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float determinant() const { return a * d - b * c; }
};

// Equal to the bit: 0 and -0 differ (an angle read back from a turn can tell them apart) and a NaN
// equals itself. Word by word, with no call to memcmp: these values are compared every frame.
template <class T>
    requires(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0)
constexpr bool sameBits(const T& x, const T& y) {
    using Words = std::array<uint32_t, sizeof(T) / 4>;
    const Words a = std::bit_cast<Words>(x), b = std::bit_cast<Words>(y);
    uint32_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ |= a[i] ^ b[i];
    return differ == 0;
}

}  // namespace engine
