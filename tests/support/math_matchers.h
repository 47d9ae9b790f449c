// Matchers and printers for the engine's small value types, so failures show the values.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "core/math.h"

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quat& q, std::ostream* os) { *os << "quat(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")"; }
inline void PrintTo(const Color& c, std::ostream* os) { *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace engine

namespace testsupport {

inline bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Component-wise within 1e-4.
MATCHER_P(Near3, expected, "") {
    return near(arg.x, expected.x, 1e-4f) && near(arg.y, expected.y, 1e-4f) && near(arg.z, expected.z, 1e-4f);
}

// The same rotation (q and -q are one rotation).
MATCHER_P(SameRotation, expected, "") { return std::fabs(std::fabs(arg.dot(expected)) - 1.0f) < 1e-5f; }

}  // namespace testsupport
