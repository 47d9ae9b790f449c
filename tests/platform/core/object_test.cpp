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

}  // namespace
