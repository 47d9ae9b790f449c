// Colliders: every collider is a trigger. A box has a size and an offset, a circle a radius and an
// offset, all in the object's local units (they scale with the object). Contacts begin and end
// between enabled colliders on active objects whose physics layers meet.
#pragma once

#include "core/component.h"
#include "core/math.h"

namespace engine {

template <class T> class TypeBuilder;
class Physics;

class Collider : public Component {
public:
    Vec2 offset;

    static void describe(TypeBuilder<Collider>& t);

    void onEnable() override;
    void onDisable() override;

    // Marks the shape for rebuilding (after changing size, radius or offset from code; setters do it).
    void shapeChanged() { shapeDirty_ = true; }
    void setOffset(Vec2 o) { offset = o; shapeChanged(); }
    // True when the world point lies inside the collider as last placed.
    virtual bool containsPoint(Vec2 world) const = 0;

protected:
    friend class Physics;
    bool shapeDirty_ = true;
    void* body_ = nullptr;  // b2Body*, owned by Physics
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};
    static void describe(TypeBuilder<BoxCollider>& t);
    void setSize(Vec2 s) { size = s; shapeChanged(); }
    bool containsPoint(Vec2 world) const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    static void describe(TypeBuilder<CircleCollider>& t);
    void setRadius(float r) { radius = r; shapeChanged(); }
    bool containsPoint(Vec2 world) const override;
};

}  // namespace engine
