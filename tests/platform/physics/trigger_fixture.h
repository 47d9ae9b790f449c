// TriggerTest: a headless engine with a Recorder component that writes every contact it hears to one
// journal as "<object>+<other object>" (enter) or "<object>-<other object>" (exit), in arrival order.
// A Recorder's reaction runs after its entry is written, so a test can act from inside a handler.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "physics/collider.h"
#include "physics/physics.h"

namespace physicstest {

using engine::Collider;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Journal* journal = nullptr;
    std::function<void(bool enter, Collider& other)> reaction;

    void onTriggerEnter(Collider& other) override { note('+', other); if (reaction) reaction(true, other); }
    void onTriggerExit(Collider& other) override { note('-', other); if (reaction) reaction(false, other); }

private:
    void note(char sign, Collider& other) {
        if (journal) journal->push_back(gameObject().name() + sign + other.gameObject().name());
    }
};

class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() { e.registry().add<Recorder>("Recorder"); }

    engine::Physics& physics() { return e.physics(); }

    // An object at `position` with a Recorder; colliders are added by the callers below.
    GameObject& object(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
        GameObject& o = e.scene().createObject(name, parent);
        o.setPosition({position.x, position.y, 0});
        o.addComponent<Recorder>()->journal = &journal;
        return o;
    }
    GameObject& box(const std::string& name, Vec2 position, Vec2 size = {1, 1}, GameObject* parent = nullptr) {
        GameObject& o = object(name, position, parent);
        o.addComponent<engine::BoxCollider>()->setSize(size);
        return o;
    }
    GameObject& circle(const std::string& name, Vec2 position, float radius, GameObject* parent = nullptr) {
        GameObject& o = object(name, position, parent);
        o.addComponent<engine::CircleCollider>()->setRadius(radius);
        return o;
    }
    static Recorder& recorder(GameObject& o) { return *o.getComponent<Recorder>(); }
    static Collider& collider(GameObject& o) { return *o.getComponent<Collider>(); }
    static void moveTo(GameObject& o, Vec2 p) { o.setPosition({p.x, p.y, 0}); }

    // The journal since the last take.
    Journal take() {
        Journal out;
        out.swap(journal);
        return out;
    }
    Journal stepAndTake(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.step();
        return take();
    }

    Journal journal;  // before the engine: its shutdown still delivers exits
    engine::Engine e;
};

}  // namespace physicstest
