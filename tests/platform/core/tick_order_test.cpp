// The per-frame ticks (engine.h, phase 5): hierarchy order, ComponentWalk's rule when a tick changes
// the tree, and the kept tick list following every change that makes a component tick or stop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/engine_test.h"
#include "support/hook_recorder.h"

namespace {

using engine::GameObject;
using testsupport::HookRecorder;
using testsupport::hookLog;
using Strings = std::vector<std::string>;

// A: A1 A2 | B: B1 | C (inactive, never started) | D (ticked in frames 1 and 2, then deactivated).
struct TickTree {
    // The engine is declared ahead of the reference and the map because members are initialised in
    // declaration order: `e` binds to `*owned`, so moving it above `owned` would dereference a
    // pointer that is not yet set.
    std::unique_ptr<engine::Engine> owned = testsupport::makeFixtureEngine();
    engine::Engine& e = *owned;
    std::map<std::string, HookRecorder*> r;

    TickTree() {
        hookLog().clear();
        for (const char* name : {"A", "A1", "A2", "B", "B1", "C", "D"}) {
            std::string n = name;
            // A two-letter name is a child of the object named by its first letter: "A1" has size
            // 2, so its parent is object("A"), while "A" has size 1 and becomes a root. The name
            // list must put each parent ahead of its children, since the lookup throws for a name
            // not yet in the map.
            r[n] = add(n, n.size() == 2 ? &object(n.substr(0, 1)) : nullptr);
        }
        // C goes inactive before the first frame runs, so its start is still owed when a case
        // activates it. D is switched off only after two frames, so its start is already spent and
        // activating it again brings back its update alone.
        object("C").setActive(false);
        e.runFrames(2);
        object("D").setActive(false);
    }
    ~TickTree() { hookLog().clear(); }

    HookRecorder* add(const std::string& name, GameObject* parent) {
        return e.scene().createObject(name, parent).addComponent<HookRecorder>();
    }
    // Throws std::out_of_range for a name that is not in the map. Objects a case adds through
    // add(), such as "E", are not entered here, and a component a case has destroyed must not be
    // looked up once its frame has ended.
    GameObject& object(const std::string& name) { return r.at(name)->gameObject(); }
};

// The first-frame hooks and ticks of one frame, in order.
Strings startsAndTicks(uint64_t frame) {
    Strings out;
    // Both the frame number and the hook's suffix must match, so other hooks logged by a case, or
    // entries from a neighbouring frame, do not disturb the expected lists.
    for (const auto& entry : hookLog().entries())
        if (entry.frame == frame && (entry.text.ends_with(".update") || entry.text.ends_with(".start")))
            out.push_back(entry.text);
    return out;
}

struct TickCase {
    const char* what;
    std::function<void(TickTree&)> before;  // between frames 2 and 3 (may be empty)
    const char* actor;                      // whose tick in frame 3 acts
    std::function<void(TickTree&)> during;  // run from that tick (may be empty)
    Strings frame3, frame4;
};

// The cases together fix one rule. Switching off a component or object whose turn is still to come
// takes its tick away at once: A1 deactivating B leaves only A, A1 and A2 in frame 3. Whatever is
// added, activated, enabled or moved during the walk waits for frame 4, where starts come before
// the updates and the order is that of the new tree. Destroyed targets still tick in frame 3.
TEST(TickOrder, AChangeFromATickFollowsTheWalkRuleAndTheNextFrameSeesTheTree) {
    const Strings all = {"A.update", "A1.update", "A2.update", "B.update", "B1.update"};
    const TickCase cases[] = {
        {"nothing changes", {}, "A", {}, all, all},
        {"a later object deactivated", {}, "A1", [](TickTree& t) { t.object("B").setActive(false); },
         {"A.update", "A1.update", "A2.update"}, {"A.update", "A1.update", "A2.update"}},
        {"an earlier object deactivated", {}, "B", [](TickTree& t) { t.object("A").setActive(false); }, all,
         {"B.update", "B1.update"}},
        {"an object never started activated", {}, "A", [](TickTree& t) { t.object("C").setActive(true); }, all,
         {"C.start", "A.update", "A1.update", "A2.update", "B.update", "B1.update", "C.update"}},
        {"a started object activated again", {}, "A", [](TickTree& t) { t.object("D").setActive(true); }, all,
         {"A.update", "A1.update", "A2.update", "B.update", "B1.update", "D.update"}},
        {"deactivated and activated again before its turn", {}, "A",
         [](TickTree& t) {
             t.object("B").setActive(false);
             t.object("B").setActive(true);
         },
         all, all},
        {"a later component disabled", {}, "A", [](TickTree& t) { t.r.at("B1")->setEnabled(false); },
         {"A.update", "A1.update", "A2.update", "B.update"}, {"A.update", "A1.update", "A2.update", "B.update"}},
        {"a component disabled between frames", [](TickTree& t) { t.r.at("B")->setEnabled(false); }, "A", {},
         {"A.update", "A1.update", "A2.update", "B1.update"}, {"A.update", "A1.update", "A2.update", "B1.update"}},
        {"a disabled component enabled again", [](TickTree& t) { t.r.at("B1")->setEnabled(false); }, "A",
         [](TickTree& t) { t.r.at("B1")->setEnabled(true); }, {"A.update", "A1.update", "A2.update", "B.update"}, all},
        {"a later object destroyed (at the end of the frame)", {}, "A",
         [](TickTree& t) { t.e.scene().destroy(&t.object("B")); }, all, {"A.update", "A1.update", "A2.update"}},
        {"a component destroyed", {}, "A", [](TickTree& t) { t.e.scene().destroy(t.r.at("A2")); }, all,
         {"A.update", "A1.update", "B.update", "B1.update"}},
        {"an object created under an earlier one", {}, "B", [](TickTree& t) { t.add("E", &t.object("A")); }, all,
         {"E.start", "A.update", "A1.update", "A2.update", "E.update", "B.update", "B1.update"}},
        {"a component added to an earlier object", {}, "B",
         [](TickTree& t) { t.object("A1").addComponent<HookRecorder>()->label = "A1+"; }, all,
         {"A1+.start", "A.update", "A1.update", "A1+.update", "A2.update", "B.update", "B1.update"}},
        {"a later object moved under an earlier one", {}, "A1",
         [](TickTree& t) { t.object("B1").setParent(&t.object("A")); }, all,
         {"A.update", "A1.update", "A2.update", "B1.update", "B.update"}},
        {"an object moved first among the roots", {}, "A", [](TickTree& t) { t.object("B").setSiblingIndex(0); }, all,
         {"B.update", "B1.update", "A.update", "A1.update", "A2.update"}},
    };
    for (const TickCase& c : cases) {
        TickTree t;
        if (c.before) c.before(t);
        hookLog().clear();
        // The reaction holds references to this iteration's tree and case, so it has to be reset
        // before they go out of scope.
        hookLog().reaction = [&](HookRecorder& h, std::string_view hook) {
            // The frame check makes the change happen once. Without it the actor's tick in frame 4
            // would act again, for example adding a second "E".
            if (c.during && hook == "update" && t.e.frame() == 3 && h.currentLabel() == c.actor) c.during(t);
        };
        // The constructor has already run frames 1 and 2, so these two are frames 3 and 4.
        t.e.runFrames(2);
        hookLog().reaction = {};
        EXPECT_EQ(startsAndTicks(3), c.frame3) << c.what;
        EXPECT_EQ(startsAndTicks(4), c.frame4) << c.what;
    }
}

}  // namespace
