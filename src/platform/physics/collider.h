// Colliders: every collider is a trigger. A box has a size and an offset, a circle a radius and an
// offset, all in the object's local units: they scale with |lossyScale| (a circle with |x|), and a
// mirrored object mirrors the offset in x. Contacts begin and end between enabled colliders on active
// objects whose physics layers meet. A collider has a body in the physics world exactly while it is
// enabled on an active object; fields changed from code or templates are picked up at the next step.
#pragma once

#include "core/component.h"
#include "core/math.h"
#include "physics/collider_geometry.h"

namespace engine {

template <class T> class TypeBuilder;
class Physics;

class Collider : public Component {
public:
    Vec2 offset;

    static void describe(TypeBuilder<Collider>& t);

    // Give and take the body; final, so no subclass can skip them.
    void onEnable() final;
    void onDisable() final;

    // Rebuilds the shape now if the collider has a body (the setters call it; fields written directly
    // are picked up at the next step).
    void shapeChanged();
    void setOffset(Vec2 o) { offset = o; shapeChanged(); }

    // True when the world point lies inside the collider placed where its object is now.
    virtual bool containsPoint(Vec2 world) const;
    // The shape in the body frame for an object posed like this.
    virtual ColliderShape shapeFor(const ColliderPose& pose) const = 0;
    // The fields the shape is made from, as they are now (physics compares them bit for bit with
    // the ones it last applied, to notice a field written directly).
    virtual ColliderFields fields() const = 0;
    ColliderPlacement placement() const;

protected:
    friend class Physics;
    bool shapeDirty_ = true;
    int slot_ = -1;  // index of this collider's body record in Physics while it has a body
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};
    static void describe(TypeBuilder<BoxCollider>& t);
    void setSize(Vec2 s) { size = s; shapeChanged(); }
    ColliderShape shapeFor(const ColliderPose& pose) const override { return boxShape(size, offset, pose); }
    ColliderFields fields() const override { return {offset, size, 0}; }
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    static void describe(TypeBuilder<CircleCollider>& t);
    void setRadius(float r) { radius = r; shapeChanged(); }
    ColliderShape shapeFor(const ColliderPose& pose) const override { return circleShape(radius, offset, pose); }
    ColliderFields fields() const override { return {offset, {}, radius}; }
};

}  // namespace engine
