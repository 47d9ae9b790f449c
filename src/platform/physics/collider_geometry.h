// Collider geometry: where a collider's shape lies in the world, and the exact point and segment tests
// that filter Box2D's padded broad-phase answers.
// A collider is placed like its object: at the object's world position, turned by the angle of the
// object's 2D placement, its size scaled by |lossyScale|; a mirrored object (negative determinant)
// mirrors the shape's offset in x. Box edges and circle rims count as inside.
#pragma once

#include "core/math.h"

namespace engine {

class GameObject;

// How the object places its collider: the body pose plus what the shape needs of scale and mirroring.
struct ColliderPose {
    Vec2 position;
    float angle = 0;       // radians, counter-clockwise
    Vec2 scale{1, 1};      // |lossyScale| in x and y
    bool mirrored = false;
};

// A shape in the body frame (origin at the object's position, turned with it).
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 halfExtents;  // boxes
    float radius = 0;  // circles
    bool operator==(const ColliderShape&) const = default;
    bool finite() const;
};

// A collider's own numbers: its offset and a box's size or a circle's radius.
struct ColliderFields {
    Vec2 offset;
    Vec2 size;
    float radius = 0;
};

ColliderShape boxShape(Vec2 size, Vec2 offset, const ColliderPose& pose);
ColliderShape circleShape(float radius, Vec2 offset, const ColliderPose& pose);

// Angle from the object's world placement; the determinant tells a mirrored object.
ColliderPose poseFrom(const Affine2& world, Vec3 lossyScale);
ColliderPose poseOf(const GameObject& object);
bool finite(const Affine2& a);

struct ColliderPlacement {
    Vec2 position;
    float cos = 1, sin = 0;
    ColliderShape shape;

    ColliderPlacement() = default;
    ColliderPlacement(const ColliderPose& pose, const ColliderShape& s);

    bool contains(Vec2 world) const;
    // Fraction along from→to at which the segment first touches the shape: 0 when `from` is inside.
    // False when the segment misses it.
    bool segmentEntry(Vec2 from, Vec2 to, float& fraction) const;

private:
    Vec2 toShapeFrame(Vec2 world) const;  // relative to the shape's centre, unturned
};

}  // namespace engine
