// Shared set-up for the animation tests: an engine on tests/fixtures/anim and a component that
// records the clip events it receives (and can misbehave in the ways real handlers do).
#pragma once

#include <string>
#include <vector>

#include "anim/animator.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "support/test_paths.h"

namespace anim_test {

using engine::Animator;
using engine::GameObject;

// Events from every Recorder, in the order they arrived.
inline std::vector<std::string>& arrivals() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public engine::Component {
public:
    std::vector<std::string> got;  // "Method:arg", in arrival order
    std::vector<uint64_t> frames;  // the engine frame of each arrival
    engine::Ref<Animator> other;   // for WakeOther

    static void describe(engine::TypeBuilder<Recorder>& t) {
        t.method("Tick", &Recorder::tick)
            .method("Hit", &Recorder::hit)
            .method("Mark", &Recorder::mark)
            .method("Level", &Recorder::level)
            .method("Flag", &Recorder::flag)
            .method("StopAnimator", &Recorder::stopAnimator)
            .method("Hide", &Recorder::hide)
            .method("Vanish", &Recorder::vanish)
            .method("Trigger", &Recorder::trigger)
            .method("Jump", &Recorder::jump)
            .method("WakeOther", &Recorder::wakeOther);
    }

    void tick() { note("Tick"); }
    void hit(int v) { note("Hit:" + std::to_string(v)); }
    void mark(const std::string& v) { note("Mark:" + v); }
    void level(float v) { note("Level:" + std::to_string(v)); }
    void flag(bool v) { note(std::string("Flag:") + (v ? "true" : "false")); }
    void stopAnimator() {
        note("StopAnimator");
        animator().setEnabled(false);
    }
    void hide() {
        note("Hide");
        gameObject().setActive(false);
    }
    void vanish() {
        note("Vanish");
        gameObject().scene().destroy(&gameObject());
    }
    void trigger() {
        note("Trigger");
        animator().setBool("go", true);
    }
    void jump() {
        note("Jump");
        animator().play("Other");
    }
    void wakeOther() {
        note("WakeOther");
        other->setEnabled(true);
    }

    int count(const std::string& entry) const {
        int n = 0;
        for (auto& g : got) n += g == entry;
        return n;
    }

private:
    Animator& animator() { return *getComponent<Animator>(); }
    void note(std::string entry) {
        arrivals().push_back(gameObject().name() + "." + entry);
        got.push_back(std::move(entry));
        frames.push_back(engine().frame());
    }
};

inline engine::EngineOptions fixtureOptions() {
    engine::EngineOptions o;
    o.assetsRoot = ROOTSTOCK_TEST_FIXTURES "/anim";
    return o;
}

// An engine on the fixture folder with the Recorder registered.
struct AnimWorld {
    engine::Engine e{fixtureOptions()};

    AnimWorld() {
        e.registry().add<Recorder>("Recorder");
        arrivals().clear();
    }

    // An object with an animator on `controller`, entered into `state` when one is named.
    Animator& animated(GameObject& o, const std::string& controller, const std::string& state = "") {
        auto* a = o.addComponent<Animator>();
        a->controller = controller;
        if (!state.empty()) a->play(state);
        return *a;
    }
    GameObject& object(const std::string& name, GameObject* parent = nullptr) { return e.scene().createObject(name, parent); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.step();
    }
};

}  // namespace anim_test
