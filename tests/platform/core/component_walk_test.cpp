// Walks over components whose hooks add and disable components meanwhile: one rule for every walk.
// A hook of the first component adds a component to the same object and disables the second; the
// walk goes on over its snapshot: the disabled one is skipped where the walk wants enabled
// components, and the added one waits for the next walk.
#include "core/component_walk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "physics/collider.h"

namespace {

using ::testing::ElementsAreArray;
using engine::Collider;
using engine::GameObject;

class Walker;
struct WalkLog {
    std::vector<std::string> entries;
    std::function<void(Walker&, const std::string& hook)> reaction;
};
WalkLog* walkLog = nullptr;

class Walker : public engine::Component {
public:
    std::string label = "Added";  // the component a hook adds keeps this label
    static void describe(engine::TypeBuilder<Walker>& t) { t.method("ping", &Walker::ping); }

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onTriggerEnter(Collider&) override { note("enter"); }
    void ping() { note("ping"); }

private:
    void note(const std::string& hook) {
        if (!walkLog) return;  // the engine's shutdown, after the test
        walkLog->entries.push_back(label + "." + hook);
        if (walkLog->reaction) walkLog->reaction(*this, hook);
    }
};

struct Case {
    const char* walk;
    const char* hook;  // the hook of the first component that changes the object
    std::vector<std::string> expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.walk; }

class ComponentWalkRule : public ::testing::TestWithParam<Case> {
protected:
    ComponentWalkRule() {
        walkLog = &log;
        e.registry().add<Walker>("Walker");
    }
    ~ComponentWalkRule() override { walkLog = nullptr; }

    // Built inactive, so no hook runs before the labels are set.
    GameObject& host(bool active) {
        GameObject& o = e.scene().createObject("Host");
        o.setActive(false);
        for (const char* label : {"A", "B", "C"}) o.addComponent<Walker>()->label = label;
        o.addComponent<engine::BoxCollider>();
        if (active) o.setActive(true);
        return o;
    }

    WalkLog log;
    engine::Engine e;
};

TEST_P(ComponentWalkRule, SkipsWhatWasDisabledAndLeavesWhatWasAddedForTheNextWalk) {
    const Case& c = GetParam();
    const std::string walk = c.walk;
    GameObject& o = host(walk != "activation");
    GameObject& other = e.scene().createObject("Other");
    other.setPosition({10, 0, 0});
    other.addComponent<engine::BoxCollider>();
    // Frame 1 runs the first-frame hooks, frame 2 the first ticks after them.
    if (walk != "first frame" && walk != "activation") e.runFrames(2);
    log.entries.clear();

    bool changed = false;
    log.reaction = [&](Walker& w, const std::string& hook) {
        if (changed || w.label != "A" || hook != c.hook) return;
        changed = true;
        o.addComponent<Walker>();
        o.getComponents<Walker>()[1]->setEnabled(false);
    };
    if (walk == "first frame" || walk == "tick") e.step();
    else if (walk == "activation") o.setActive(true);
    else if (walk == "deactivation") o.setActive(false);
    else if (walk == "destruction") {
        e.scene().destroy(&o);
        e.step();
    } else if (walk == "contact") {
        other.setPosition({0, 0, 0});
        e.step();
    } else if (walk == "message") {
        o.sendMessage("ping");
    }
    ASSERT_TRUE(changed) << "the hook never ran";

    std::vector<std::string> got;
    for (const std::string& entry : log.entries)
        if (walk == "tick" || !entry.ends_with(".update")) got.push_back(entry);
    EXPECT_THAT(got, ElementsAreArray(c.expected));
}

// The added component wakes and is enabled as it is added whenever its object is active.
INSTANTIATE_TEST_SUITE_P(
    EveryWalk, ComponentWalkRule,
    ::testing::Values(
        Case{"first frame", "start", {"A.start", "Added.awake", "Added.onEnable", "B.onDisable", "C.start"}},
        Case{"tick", "update", {"A.update", "Added.awake", "Added.onEnable", "B.onDisable", "C.update"}},
        // A disabled component is woken, but not enabled.
        Case{"activation", "onEnable",
             {"A.awake", "A.onEnable", "Added.awake", "Added.onEnable", "B.awake", "C.awake", "C.onEnable"}},
        Case{"deactivation", "onDisable", {"A.onDisable", "B.onDisable", "C.onDisable"}},
        Case{"destruction", "onDestroy",
             {"A.onDisable", "B.onDisable", "C.onDisable", "A.onDestroy", "B.onDestroy", "C.onDestroy"}},
        // Contacts and messages reach disabled components too.
        Case{"contact", "enter", {"A.enter", "Added.awake", "Added.onEnable", "B.onDisable", "B.enter", "C.enter"}},
        Case{"message", "ping", {"A.ping", "Added.awake", "Added.onEnable", "B.onDisable", "B.ping", "C.ping"}}),
    [](const ::testing::TestParamInfo<Case>& param) {
        std::string name = param.param.walk;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
