// GameObject's cached world transform: a read after any change of any ancestor sees the change, in
// whatever order reads and writes come.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "core/game_object.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using testsupport::EngineTest;
using testsupport::Near3;

using WorldTransformCache = EngineTest;

TEST_F(WorldTransformCache, AChildFollowsEveryChangeOfAnAncestorAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject& grand, GameObject& parent, GameObject& other)> change;
        Vec3 child;  // the child's world position after the change
    } cases[] = {
        {"grandparent moved", [](GameObject& g, GameObject&, GameObject&) { g.setLocalPosition({5, 0, 0}); }, {6, 1, 0}},
        {"grandparent moved by translate", [](GameObject& g, GameObject&, GameObject&) { g.translate({0, -1, 0}); }, {2, 0, 0}},
        {"grandparent turned", [](GameObject& g, GameObject&, GameObject&) { g.setLocalRotation(Quat::euler(0, 0, 90)); }, {0, 1, 0}},
        {"grandparent scaled", [](GameObject& g, GameObject&, GameObject&) { g.setLocalScale({2, 2, 1}); }, {3, 2, 0}},
        {"parent placed in the world", [](GameObject&, GameObject& p, GameObject&) { p.setPosition({0, 0, 0}); }, {1, 0, 0}},
        {"parent made a root", [](GameObject&, GameObject& p, GameObject&) { p.setParent(nullptr, false); }, {1, 1, 0}},
        {"parent moved under another", [](GameObject&, GameObject& p, GameObject& o) { p.setParent(&o, false); }, {11, 11, 0}},
        {"parent reordered", [](GameObject&, GameObject& p, GameObject&) { p.setSiblingIndex(0); }, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& other = scene().createObject("Other");
        other.setLocalPosition({10, 10, 0});
        GameObject& grand = scene().createObject("Grand");
        grand.setLocalPosition({1, 0, 0});
        scene().createObject("Sibling", &grand);
        GameObject& parent = scene().createObject("Parent", &grand);
        parent.setLocalPosition({0, 1, 0});
        GameObject& child = scene().createObject("Child", &parent);
        child.setLocalPosition({1, 0, 0});
        // Reading first fills every cache along the chain.
        ASSERT_THAT(child.position(), Near3(Vec3{2, 1, 0}));
        c.change(grand, parent, other);
        EXPECT_THAT(child.position(), Near3(c.child));
        EXPECT_THAT(child.transformPoint({0, 0, 0}), Near3(c.child));
    }
}

// The world values the uncached way: composing the locals up the parent chain on every read.
struct World {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

World composed(const GameObject& o) {
    if (!o.parent()) return {o.localPosition(), o.localRotation(), o.localScale()};
    World p = composed(*o.parent());
    return {p.rotation.rotate(o.localPosition().scaled(p.scale)) + p.position, p.rotation * o.localRotation(),
            p.scale.scaled(o.localScale())};
}

TEST_F(WorldTransformCache, RandomReadsAndWritesAlwaysReadWhatComposingTheChainGives) {
    // A tree of seven: a chain of four, a branch off its second object, and two roots.
    std::vector<GameObject*> objects;
    auto add = [&](const char* name, GameObject* parent) { objects.push_back(&scene().createObject(name, parent)); };
    add("A", nullptr);
    add("B", objects[0]);
    add("C", objects[1]);
    add("D", objects[2]);
    add("E", objects[1]);
    add("F", objects[4]);
    add("G", nullptr);

    std::mt19937 rng(7);
    auto pick = [&] { return objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(rng)]; };
    auto number = [&] { return std::uniform_real_distribution<float>(-3, 3)(rng); };
    auto vec = [&] { return Vec3{number(), number(), number()}; };
    for (int i = 0; i < 4000; ++i) {
        GameObject& o = *pick();
        switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
            case 0: o.setLocalPosition(vec()); break;
            case 1: o.setLocalRotation(Quat::euler(number() * 60, number() * 60, number() * 60)); break;
            case 2: o.setLocalScale({number(), number(), 1}); break;
            case 3: o.setPosition(vec()); break;
            case 4: o.setRotation(Quat::euler(0, 0, number() * 60)); break;
            case 5: o.translate(vec(), number() > 0); break;
            case 6: o.setParent(pick(), number() > 0); break;  // loops are refused, as they should be
            case 7: o.setParent(nullptr, number() > 0); break;
            case 8: o.setLocalPosition(o.localPosition()); break;  // the same value again
            default: break;                                          // only reads
        }
        // Read some objects (filling their caches), not all, so stale caches get their chance.
        for (int r = 0; r < 3; ++r) {
            GameObject& read = *pick();
            World want = composed(read);
            ASSERT_EQ(read.position(), want.position) << "step " << i << ", " << read.name();
            ASSERT_EQ(read.rotation(), want.rotation) << "step " << i << ", " << read.name();
            ASSERT_EQ(read.lossyScale(), want.scale) << "step " << i << ", " << read.name();
        }
    }
}

}  // namespace
