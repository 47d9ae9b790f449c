/*
 * Works out where a collider lies and tests points and segments against it. poseFrom() reduces an
 * object's affine placement to position, angle, scale and mirroring; boxShape() and circleShape()
 * use the last two to build a shape in the body frame; ColliderPlacement joins pose and shape. Its
 * tests first bring world points into the frame of the shape's centre, where a box is axis-aligned
 * and a circle sits at the origin.
 */
#include "physics/collider_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_object.h"

namespace engine {

namespace {
bool finiteVec(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

bool ColliderShape::finite() const {
    return finiteVec(center) && finiteVec(halfExtents) && std::isfinite(radius);
}

bool finite(const Affine2& a) {
    return std::isfinite(a.a) && std::isfinite(a.b) && std::isfinite(a.c) && std::isfinite(a.d) &&
           std::isfinite(a.tx) && std::isfinite(a.ty);
}

ColliderShape boxShape(Vec2 size, Vec2 offset, const ColliderPose& pose) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    float mirror = pose.mirrored ? -1.0f : 1.0f;
    s.center = {offset.x * pose.scale.x * mirror, offset.y * pose.scale.y};
    // A negative size acts like a positive one. Size (2, 4), offset (1, 0) and scale (3, 1),
    // mirrored, give centre (-3, 0) and half extents (3, 2).
    s.halfExtents = {std::fabs(size.x) * pose.scale.x * 0.5f, std::fabs(size.y) * pose.scale.y * 0.5f};
    return s;
}

ColliderShape circleShape(float radius, Vec2 offset, const ColliderPose& pose) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    float mirror = pose.mirrored ? -1.0f : 1.0f;
    s.center = {offset.x * pose.scale.x * mirror, offset.y * pose.scale.y};
    s.radius = std::fabs(radius) * pose.scale.x;
    return s;
}

ColliderPose poseFrom(const Affine2& w, Vec3 lossyScale) {
    ColliderPose p;
    p.position = {w.tx, w.ty};
    p.scale = {std::fabs(lossyScale.x), std::fabs(lossyScale.y)};
    p.mirrored = w.determinant() < 0;
    // The y axis is never flipped by the game's mirroring (a half turn about y), so it carries the
    // turn; an object squashed flat in y falls back to its x axis.
    if (w.c != 0 || w.d != 0)
        p.angle = std::atan2(-w.c, w.d);
    else if (w.a != 0 || w.b != 0)
        p.angle = std::atan2(w.b, w.a);
    // With both axes squashed to zero the angle stays 0.
    return p;
}

ColliderPose poseOf(const GameObject& object) { return poseFrom(object.worldAffine(), object.lossyScale()); }

ColliderPlacement::ColliderPlacement(const ColliderPose& pose, const ColliderShape& s)
    : position(pose.position), cos(std::cos(pose.angle)), sin(std::sin(pose.angle)), shape(s) {}

Vec2 ColliderPlacement::toShapeFrame(Vec2 w) const {
    Vec2 d = w - position;
    // Turns by minus the angle: at 90 degrees, d = (0, 2) becomes (2, 0).
    Vec2 local{cos * d.x + sin * d.y, -sin * d.x + cos * d.y};
    return local - shape.center;
}

bool ColliderPlacement::contains(Vec2 world) const {
    Vec2 q = toShapeFrame(world);
    if (shape.kind == ColliderShape::Kind::Circle) return q.x * q.x + q.y * q.y <= shape.radius * shape.radius;
    return std::fabs(q.x) <= shape.halfExtents.x && std::fabs(q.y) <= shape.halfExtents.y;
}

bool ColliderPlacement::segmentEntry(Vec2 from, Vec2 to, float& fraction) const {
    Vec2 p = toShapeFrame(from);
    Vec2 d = toShapeFrame(to) - p;
    if (shape.kind == ColliderShape::Kind::Circle) {
        float r2 = shape.radius * shape.radius;
        float c = p.x * p.x + p.y * p.y - r2;
        if (c <= 0) {
            fraction = 0;
            return true;
        }
        // Solves a*t^2 + 2*b*t + c = 0 for the nearer root. With p = (-3, 0), d = (4, 0) and
        // radius 1: a = 16, b = -12, c = 8, disc = 16, so t = 0.5.
        float a = d.x * d.x + d.y * d.y;
        float b = p.x * d.x + p.y * d.y;
        float disc = b * b - a * c;
        // The start is outside here, so b >= 0 means the segment never nears the centre; a == 0
        // would divide by zero below.
        if (a == 0 || b >= 0 || disc < 0) return false;
        float t = (-b - std::sqrt(disc)) / a;
        if (t > 1) return false;
        fraction = std::max(t, 0.0f);
        return true;
    }
    // Clips the segment against one pair of box sides per axis; lo to hi is the stretch between
    // all pairs handled so far.
    float lo = 0, hi = 1;
    const float start[2] = {p.x, p.y};
    const float dir[2] = {d.x, d.y};
    const float half[2] = {shape.halfExtents.x, shape.halfExtents.y};
    for (int i = 0; i < 2; ++i) {
        if (dir[i] == 0) {
            if (std::fabs(start[i]) > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - start[i]) / dir[i];
        float t2 = (half[i] - start[i]) / dir[i];
        // A negative direction meets the far side first, so the two are put in order.
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
        if (lo > hi) return false;
    }
    // Still 0 when the start was inside the box.
    fraction = lo;
    return true;
}

}  // namespace engine
