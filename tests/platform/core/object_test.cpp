// Ref<T>: a weak handle that reads as empty once its target is gone, even when the slot is reused.
#include "core/object.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testsupport::EngineTest;
using testsupport::HookRecorder;

using WeakRef = EngineTest;

TEST_F(WeakRef, StaysEmptyAfterItsSlotIsHandedToANewObject) {
    GameObject& first = scene().createObject("First");
    Ref<GameObject> stale(first);
    engine::Handle old = stale.handle();
    scene().destroy(&first);
    e.step();
    ASSERT_FALSE(stale);

    // The freed slot goes to the next object; the old handle's generation no longer matches.
    GameObject& second = scene().createObject("Second");
    EXPECT_EQ(second.handle().index, old.index);
    EXPECT_NE(second.handle(), old);
    EXPECT_EQ(stale.get(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(second));
}

TEST_F(WeakRef, ComparesByTargetAndConvertsToABaseType) {
    HookRecorder& r = recorded("Target");
    Ref<HookRecorder> a(r);
    Ref<engine::Component> base = a;
    EXPECT_EQ(base.get(), &r);
    EXPECT_TRUE(a == &r);
    EXPECT_TRUE(Ref<HookRecorder>() == Ref<HookRecorder>(nullptr));
    scene().destroy(&r);
    e.step();
    EXPECT_FALSE(base);
    EXPECT_TRUE(a == Ref<HookRecorder>());  // a dead reference equals an empty one
}

// Two engines in one process: each hands out its own ids and serials, a handle resolves only in the
// engine it came from, and a Ref kept past its engine reads as empty.
TEST(EngineHandles, AreScopedToTheirEngine) {
    Ref<GameObject> kept;
    {
        engine::Engine first;
        GameObject& a = first.scene().createObject("A");
        first.scene().createObject("A2");
        engine::Engine second;
        GameObject& b = second.scene().createObject("B");
        // Neither engine's objects take slots or serials from the other.
        EXPECT_EQ(b.handle(), a.handle());
        EXPECT_EQ(b.serial(), a.serial());
        EXPECT_EQ(second.handles().liveCount(), 1u);
        Ref<GameObject> ra(a), rb(b);
        EXPECT_EQ(ra.get(), &a);
        EXPECT_EQ(rb.get(), &b);
        kept = ra;
        second.scene().destroy(&b);
        second.step();
        EXPECT_FALSE(rb);
        EXPECT_EQ(kept.get(), &a) << "the other engine's slot of the same index died, not this one";
    }
    EXPECT_FALSE(kept);
}

}  // namespace
