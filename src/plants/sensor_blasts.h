// The blast zones of two effects, created where a head explodes or flashes and handed that head's
// row before their first frame. On their first frame they take their own box, give it its size and
// switch it on; every zombie of the three rows around `row` whose contact begins while the effect
// lives is hit once.
#pragma once

#include "core/component.h"
#include "core/object.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The big blast ("Prefabs/Effects/BombCloud"): `BeBoomed()` on each zombie it touches.
class CherryDetection : public engine::Component {
private:
    engine::Ref<engine::BoxCollider> myCollider;

public:
    int row = 0;  // set by whoever creates the blast

    static void describe(engine::TypeBuilder<CherryDetection>& t);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

// The sun light ("Prefabs/Effects/SunLight"): each zombie it touches stands still for 3 seconds.
// Its clip calls `die()` at its end.
class SunDetection : public engine::Component {
public:
    int row = 0;  // set by the creator

    static void describe(engine::TypeBuilder<SunDetection>& t);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void die();

private:
    engine::Ref<engine::BoxCollider> myCollider;
};

}  // namespace game
