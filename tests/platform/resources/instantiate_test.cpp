// Templates and scene files: clones with fields, relative references, nested templates, placement,
// creation hooks after the whole tree is built, and scene loading by name.
#include "resources/instantiate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "io/log.h"
#include "resources/resources.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using engine::GameObject;
using engine::Quat;
using engine::Ref;
using engine::Vec3;
using testsupport::EngineTest;
using testsupport::HookRecorder;
using testsupport::hookLog;
using testsupport::Near3;

// Holds references of each kind and notes what it could see when it woke.
class Aim : public engine::Component {
public:
    Ref<GameObject> root;
    Ref<GameObject> muzzle;
    Ref<HookRecorder> barrel;
    bool sawEverythingAtAwake = false;

    // Binds the names used in template and scene files to the members, so a file can fill the
    // references before awake runs.
    static void describe(engine::TypeBuilder<Aim>& t) {
        t.field("root", &Aim::root).field("muzzle", &Aim::muzzle).field("barrel", &Aim::barrel);
    }
    // The flag stays false if awake comes before the references are resolved or before the
    // children exist, and also as long as awake has not run at all. Tests use both meanings.
    void awake() override { sawEverythingAtAwake = root && muzzle && barrel && gameObject().childCount() > 0; }
};

// Counts creation hooks in a static, which outlives every scene.
class Counter : public engine::Component {
public:
    static inline int awakened = 0;
    void awake() override { ++awakened; }
};

class Templates : public EngineTest {
protected:
    Templates() {
        e.registry().add<Aim>("Aim");
        e.registry().add<Counter>("Counter");
        // The static carries over from one test to the next in the same process; without this
        // reset the total checked after a scene change would depend on which tests ran before.
        Counter::awakened = 0;
    }
};

TEST_F(Templates, CloneIsBuiltWholeBeforeItsCreationHooksRun) {
    GameObject* clone = e.instantiate("Prefabs/Turret", {1, 2, 0}, Quat::euler(0, 0, 90));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Turret(Clone)");
    EXPECT_EQ(clone->tag(), "Unit");
    EXPECT_EQ(clone->layer(), 2);
    EXPECT_EQ(scene().find("Turret(Clone)"), clone);

    auto* aim = clone->getComponent<Aim>();
    ASSERT_NE(aim, nullptr);
    EXPECT_TRUE(aim->sawEverythingAtAwake);
    // The references must lead to the live clone and its own children, so each is compared with an
    // object looked up in the scene or under the clone, not just tested for null.
    EXPECT_EQ(aim->root.get(), clone);
    EXPECT_EQ(aim->muzzle.get(), scene().findPath("Turret(Clone)/Barrel/Muzzle"));
    EXPECT_EQ(aim->barrel.get(), clone->find("Barrel")->getComponent<HookRecorder>());
    EXPECT_FALSE(aim->muzzle->activeSelf());

    // The inactive muzzle takes no hooks; every creation hook comes before the first frame.
    EXPECT_THAT(hookLog().texts(), ElementsAre("Turret.awake", "Turret.onEnable", "Barrel.awake", "Barrel.onEnable"));
    e.step();
    // The first step adds only the start hooks, parent before child, after all the creation hooks.
    // The lines carry the recorder's own label, which stays Turret although the object is named
    // Turret(Clone).
    EXPECT_THAT(hookLog().withoutTicks(), ElementsAre("Turret.awake", "Turret.onEnable", "Barrel.awake",
                                                      "Barrel.onEnable", "Turret.start", "Barrel.start"));
}

TEST_F(Templates, PlacedAtTheGivenPoseKeepingTheTemplatesScaleAndChildOffsets) {
    GameObject* clone = e.instantiate("Prefabs/Turret", {1, 2, 0}, Quat::euler(0, 0, 90));
    ASSERT_NE(clone, nullptr);
    EXPECT_THAT(clone->position(), Near3(Vec3{1, 2, 0}));
    EXPECT_THAT(clone->localScale(), Near3(Vec3{2, 2, 1}));
    // The barrel ends up {0, 2} from the root. Undoing the 90 degree turn gives {2, 0}, and
    // undoing the root's scale of 2 gives its local offset {1, 0}, so the child is both turned and
    // scaled with the root.
    EXPECT_THAT(clone->find("Barrel")->position(), Near3(Vec3{1, 4, 0}));

    GameObject& holder = scene().createObject("Holder");
    holder.setLocalPosition({10, 0, 0});
    // The position passed in is a world position even when a parent is given: under a holder at x
    // = 10, world x = 12 becomes local x = 2.
    GameObject* child = e.instantiate("Prefabs/Turret", {12, 1, 0}, {}, &holder);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), &holder);
    EXPECT_THAT(child->position(), Near3(Vec3{12, 1, 0}));
    EXPECT_THAT(child->localPosition(), Near3(Vec3{2, 1, 0}));
}

TEST_F(Templates, EachCopyResolvesReferencesToItsOwnObjects) {
    GameObject* a = e.instantiate("Prefabs/Turret");
    GameObject* b = e.instantiate("Prefabs/Turret");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getComponent<Aim>()->root.get(), a);
    EXPECT_EQ(b->getComponent<Aim>()->root.get(), b);
    // The muzzle hangs under the barrel, so two parents up is the root of its own copy. A
    // reference bound once for the template, and not for each build, would end at a here.
    EXPECT_EQ(b->getComponent<Aim>()->muzzle->parent()->parent(), b);
}

TEST_F(Templates, UnderAnInactiveParentTheCloneWaitsForActivation) {
    GameObject& off = scene().createObject("Off");
    off.setActive(false);
    GameObject* clone = e.instantiate("Prefabs/Turret", {}, {}, &off);
    ASSERT_NE(clone, nullptr);
    EXPECT_THAT(hookLog().texts(), IsEmpty());
    // False because awake has not run yet, not because something is missing: the clone is built in
    // full, but hooks wait until all its ancestors are active.
    EXPECT_FALSE(clone->getComponent<Aim>()->sawEverythingAtAwake);
    off.setActive(true);
    // Activating the parent is enough to run the waiting hooks at once, in the same order as for a
    // clone that starts out active; no step is needed.
    EXPECT_THAT(hookLog().texts(), ElementsAre("Turret.awake", "Turret.onEnable", "Barrel.awake", "Barrel.onEnable"));
    EXPECT_TRUE(clone->getComponent<Aim>()->sawEverythingAtAwake);
}

TEST_F(Templates, NestedTemplatesTakeTheirOverridesAndResolveTheirOwnReferences) {
    GameObject* battery = e.instantiate("Prefabs/Battery");
    ASSERT_NE(battery, nullptr);
    GameObject* left = battery->find("Left");
    GameObject* right = battery->find("Right");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(battery->childCount(), 2u);
    EXPECT_THAT(left->localPosition(), Near3(Vec3{-3, 0, 0}));
    // The place in the outer template overrides the name and position, while the scale and the tag
    // below still come from the turret's own template.
    EXPECT_THAT(left->localScale(), Near3(Vec3{2, 2, 1}));
    EXPECT_EQ(left->tag(), "Unit");
    EXPECT_FALSE(right->activeSelf());

    // References inside a nested template are relative to the nested root.
    EXPECT_EQ(left->getComponent<Aim>()->root.get(), left);
    EXPECT_EQ(left->getComponent<Aim>()->muzzle.get(), left->find("Barrel/Muzzle"));
    // The outer template reaches into its nested copies.
    auto* outer = battery->getComponent<Aim>();
    EXPECT_EQ(outer->root.get(), battery);
    EXPECT_EQ(outer->muzzle.get(), battery->find("Left/Barrel/Muzzle"));
    // A reference may point into an inactive object: Right has not woken, yet its barrel's
    // component exists and resolves.
    EXPECT_EQ(outer->barrel.get(), right->find("Barrel")->getComponent<HookRecorder>());

    EXPECT_EQ(hookLog().count("Turret.awake"), 1);  // the inactive copy sleeps
    // The battery's references reach into both copies, so the nested templates must be complete
    // before the outer root's awake runs.
    EXPECT_TRUE(outer->sawEverythingAtAwake);
}

TEST_F(Templates, MissingOrEndlesslyNestedTemplatesAreReportedAndTheRestBuilds) {
    engine::log::Capture log;
    GameObject* dangling = e.instantiate("Prefabs/Dangling");
    // A missing nested template costs only its own place: the root and the sibling Kept are still
    // built. Compare the missing top-level template below, which has no root to return and gives
    // null.
    ASSERT_NE(dangling, nullptr);
    EXPECT_NE(dangling->find("Kept"), nullptr);
    EXPECT_TRUE(log.contains("Prefabs/Dangling at /children/0/template: no template \"Prefabs/Nowhere\""));

    // The self-reference is cut at the depth limit, and what was built up to there is returned
    // instead of null.
    EXPECT_NE(e.instantiate("Prefabs/Recursive"), nullptr);
    EXPECT_TRUE(log.contains("Prefabs/Recursive at /children/0/template: templates nested deeper than 16 levels"));

    EXPECT_EQ(e.instantiate("Prefabs/NotThere"), nullptr);
    EXPECT_TRUE(log.contains("Prefabs/NotThere"));
}

TEST_F(Templates, MalformedTemplateIsReportedWithLineAndColumnAndTheGameGoesOn) {
    engine::log::Capture log;
    EXPECT_EQ(e.instantiate("Prefabs/Broken"), nullptr);
    bool reported = false;
    for (const std::string& line : log.lines())
        reported = reported || (line.starts_with("error") && line.find("Prefabs/Broken.json:4:35: syntax error") != std::string::npos);
    EXPECT_TRUE(reported) << ::testing::PrintToString(log.lines());

    size_t lines = log.lines().size();
    // A second try fails again but logs nothing new, so a game that asks for a broken template in
    // every frame does not flood the log.
    EXPECT_EQ(e.instantiate("Prefabs/Broken"), nullptr);
    EXPECT_EQ(log.lines().size(), lines);  // reported once
    e.runFrames(3);
    EXPECT_NE(e.instantiate("Prefabs/Turret"), nullptr);
}

// Malformed templates go through the real loader: each is one line naming the file and the JSON
// pointer, nothing throws, and what is well-formed still builds.
TEST_F(Templates, MalformedValuesAreOneLineAtTheirPointerAndTheObjectIsSkipped) {
    struct Case {
        const char* path;
        bool built;            // whether the template's root still builds
        const char* problem;   // a line of the log
    };
    // The expected texts are parts of a log line. The last one stops before the upper bound, so it
    // does not depend on how many image types there are. 4294967296 is 2^32, one more than an
    // unsigned 32-bit number can hold.
    const Case cases[] = {
        {"Prefabs/Malformed/NumberName", false, "Prefabs/Malformed/NumberName at /name: expected a string"},
        {"Prefabs/Malformed/Overflow", false, "Malformed/Overflow.json:1:35: number overflow parsing '1e400'"},
        {"Prefabs/Malformed/Counts", true, "Prefabs/Malformed/Counts at /components/0/sortingOrder: field Sprite.sortingOrder: expected a whole number"},
        {"Prefabs/Malformed/Counts", true, "Prefabs/Malformed/Counts at /components/1/sortingOrder: field Sprite.sortingOrder: the number 4294967296 does not fit"},
        {"Prefabs/Malformed/Counts", true, "Prefabs/Malformed/Counts at /components/3/imageType: field Image.imageType: expected a whole number from 0 to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh capture for each case: Counts is built three times and must log its bad fields
        // on each build, unlike a parse error, which is logged once.
        engine::log::Capture log;
        GameObject* o = e.instantiate(c.path);
        EXPECT_EQ(o != nullptr, c.built);
        EXPECT_TRUE(log.contains(c.problem)) << ::testing::PrintToString(log.lines());
    }
}

TEST_F(Templates, ATemplateIncludingItselfTwiceIsCutAtTheObjectBudgetAndReportedOnce) {
    auto t = e.resources().loadTemplate("Prefabs/Malformed/SelfTwice");
    ASSERT_NE(t, nullptr);
    engine::BuildReport report;
    // Called directly, not through the engine's instantiate, so that the problems land in a report
    // the test can count.
    GameObject* root = engine::instantiateTemplate(e, *t, {}, {}, nullptr, report);
    ASSERT_NE(root, nullptr);
    size_t objects = 0;
    // Walks the tree with its own stack, counting the root and all descendants, so the depth of
    // the tree does not become depth of recursion here.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        ++objects;
        for (GameObject* c : o->children()) stack.push_back(c);
    }
    // The budget is met exactly, root included: the build stops at the limit and keeps what it
    // has. Since each copy holds two more, the depth limit alone would let the tree grow to tens
    // of thousands of objects.
    EXPECT_EQ(objects, static_cast<size_t>(engine::kMaxBuildObjects));
    long budgetLines = std::count_if(report.problems.begin(), report.problems.end(),
                                     [](const std::string& p) { return p.find("the build stopped after") != std::string::npos; });
    // Many places are still waiting when the budget runs out; they must end quietly and not each
    // add the same line.
    EXPECT_EQ(budgetLines, 1);
    // The nesting limit is never reached: the budget stops the doubling first.
    EXPECT_LT(report.problems.size(), 20u) << ::testing::PrintToString(report.problems);
}

using SceneFiles = Templates;

TEST_F(SceneFiles, AnObjectWithAMalformedHeaderIsSkippedWithItsChildrenAndTheSceneLoads) {
    engine::log::Capture log;
    ASSERT_TRUE(e.loadSceneNow("Malformed"));
    EXPECT_NE(scene().find("Kept"), nullptr);
    // The malformed object has no usable name to search for, so its absence shows in its child
    // Lost and in the number of roots.
    EXPECT_EQ(scene().find("Lost"), nullptr);
    EXPECT_EQ(scene().roots().size(), 2u);
    EXPECT_TRUE(log.contains("Scenes/Malformed at /objects/0/name: expected a string"));
    // Children under a template's place would be silently lost; they are reported.
    EXPECT_EQ(scene().find("Ignored"), nullptr);
    EXPECT_TRUE(log.contains("Scenes/Malformed at /objects/2/children: a template's place takes only a header"));
}

TEST_F(SceneFiles, ReferencesResolveFromTheSceneRootsAndNestedTemplatesBuild) {
    ASSERT_TRUE(e.loadSceneNow("Arena"));
    EXPECT_EQ(e.sceneName(), "Arena");
    auto* pointer = scene().find("Pointer")->getComponent<Aim>();
    // In a scene file, references start from the scene's roots and not from the object that holds
    // them.
    EXPECT_EQ(pointer->root.get(), scene().find("Keeper"));
    EXPECT_EQ(pointer->muzzle.get(), scene().findPath("Tower/Top"));  // declared after the referrer
    EXPECT_EQ(pointer->barrel.get(), scene().find("Keeper")->getComponent<HookRecorder>());
    GameObject* guard = scene().find("Guard");
    ASSERT_NE(guard, nullptr);
    EXPECT_THAT(guard->position(), Near3(Vec3{1, 1, 0}));
    // The guard comes from a template, so its reference stays relative to its own root even though
    // the file around it is a scene.
    EXPECT_EQ(guard->getComponent<Aim>()->root.get(), guard);
    EXPECT_THAT(scene().roots().size(), 4u);
}

TEST_F(SceneFiles, LoadByNameTakesEffectAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(e.loadSceneNow("Arena"));
    e.step();
    Ref<GameObject> keeper(scene().find("Keeper"));
    // Leaves a delayed call pending across the scene change; it must die with the keeper and is
    // looked for at the end.
    keeper->getComponent<HookRecorder>()->invoke("mark", 0.5f);
    hookLog().clear();

    e.loadScene("Field");
    // loadScene only notes the request: the name and the objects stay as they are until the next
    // step, so code running in the current frame keeps a whole scene.
    EXPECT_EQ(e.sceneName(), "Arena");
    EXPECT_TRUE(keeper);
    e.step();
    EXPECT_FALSE(keeper);
    EXPECT_EQ(e.sceneName(), "Field");
    EXPECT_EQ(scene().find("Guard"), nullptr);
    ASSERT_NE(scene().find("Farmer"), nullptr);
    // The old scene goes first; the new one starts and ticks in the same frame.
    std::vector<std::string> hooks = hookLog().texts();
    ASSERT_EQ(hooks.size(), 10u);
    // The order in which the old objects go is left open, but all six of their hooks must come
    // before the first hook of the new scene.
    EXPECT_THAT(std::vector<std::string>(hooks.begin(), hooks.begin() + 6),
                UnorderedElementsAre("Keeper.onDisable", "Keeper.onDestroy", "Turret.onDisable", "Barrel.onDisable",
                                     "Turret.onDestroy", "Barrel.onDestroy"));
    EXPECT_THAT(std::vector<std::string>(hooks.begin() + 6, hooks.end()),
                ElementsAre("Farmer.awake", "Farmer.onEnable", "Farmer.start", "Farmer.update"));
    EXPECT_EQ(Counter::awakened, 2);  // statics live on across scenes
    // Runs well past the half second delay, so a surviving call would have shown up.
    e.runSeconds(1);
    EXPECT_EQ(hookLog().count("Keeper.mark"), 0);
}

TEST_F(SceneFiles, MissingOrMalformedSceneIsReportedAndTheOldSceneStays) {
    ASSERT_TRUE(e.loadSceneNow("Field"));
    engine::log::Capture log;
    EXPECT_FALSE(e.loadSceneNow("Nowhere"));
    EXPECT_TRUE(log.contains("no scene \"Nowhere\""));
    EXPECT_FALSE(e.loadSceneNow("Torn"));
    EXPECT_TRUE(log.contains("Scenes/Torn.json:3:37: syntax error"));
    // The queued load meets the same parse error inside the next step. The old scene may be torn
    // down only once the new file has been read, or the engine would be left with no scene.
    e.loadScene("Torn");
    e.step();
    EXPECT_EQ(e.sceneName(), "Field");
    EXPECT_NE(scene().find("Farmer"), nullptr);
}

}  // namespace
