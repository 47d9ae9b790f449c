// The row counters on fixture owners in the real game: they count zombies of their owner's row by
// identity, keep "Attack" on while one is inside, and return to 0 however a zombie leaves.
#include "plants/sensor_counters.h"

#include <gtest/gtest.h>

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "physics/collider.h"
#include "plants/sensors_game.h"

namespace {

using sensortest::SensorGame;

// The count a sensor shows in the state dump, when it shows one.
std::optional<int> shownCount(engine::GameObject& owner) {
    for (engine::Component* c : owner.getComponentsInChildren<engine::Component>()) {
        if (!c->type()) continue;
        engine::Json fields = engine::writeFields(*c);
        if (fields.contains("myPlant") && fields.contains("zombieNum")) return fields["zombieNum"].get<int>();
    }
    return std::nullopt;
}

struct CounterCase {
    const char* sensor;
    const char* owner;
    bool head;  // planted in a pea root's socket, else a root of its own
};

class RowCounter : public testing::TestWithParam<CounterCase> {
protected:
    engine::GameObject& owner() {
        const CounterCase& c = GetParam();
        return c.head ? s.head(2, 0, c.owner) : s.root(2, 0, c.owner);
    }
    SensorGame s;
};

TEST_P(RowCounter, CountsItsRowByIdentityAndReturnsToZero) {
    engine::GameObject& o = owner();
    engine::Animator& anim = SensorGame::animatorOf(o);
    const float x = o.position().x + 0.8f;
    auto count = [&] { return shownCount(o); };

    game::Zombie& above = s.zombie(3, x, 2);  // of the row above, standing in this row's line
    s.wait();
    EXPECT_FALSE(anim.getBool("Attack")) << "a zombie of another row is not counted";

    game::Zombie& a = s.zombie(2, x);
    game::Zombie& b = s.zombie(2, x + 0.3f);
    s.wait();
    EXPECT_TRUE(anim.getBool("Attack"));
    if (count()) { EXPECT_EQ(*count(), 2); }

    a.setPosRow(4);  // changes rows inside, then goes: uncounted all the same
    s.remove(a.gameObject());
    s.wait();
    EXPECT_TRUE(anim.getBool("Attack")) << "two in and one out keeps \"Attack\"";
    if (count()) { EXPECT_EQ(*count(), 1); }

    above.setPosRow(2);  // an end whose begin was never counted changes nothing
    s.remove(above.gameObject());
    s.wait();
    EXPECT_TRUE(anim.getBool("Attack"));
    if (count()) { EXPECT_EQ(*count(), 1); }

    b.die();  // its collider goes off as it falls, inside the box
    s.wait();
    EXPECT_FALSE(anim.getBool("Attack"));
    if (count()) { EXPECT_EQ(*count(), 0); }
}

TEST_P(RowCounter, AnEndWithoutABeginLeavesAnIdleOwnerIdle) {
    engine::GameObject& o = owner();
    engine::Animator& anim = SensorGame::animatorOf(o);
    game::Zombie& z = s.zombie(1, o.position().x + 0.8f, 2);
    s.wait();
    z.setPosRow(2);
    s.remove(z.gameObject());
    s.wait();
    EXPECT_FALSE(anim.getBool("Attack"));
    if (shownCount(o)) { EXPECT_EQ(*shownCount(o), 0) << "never below 0"; }

    game::Zombie& next = s.zombie(2, o.position().x + 0.8f);
    s.wait();
    EXPECT_TRUE(anim.getBool("Attack")) << "the next zombie of the row is seen as the first";
    s.remove(next.gameObject());
    s.wait();
    EXPECT_FALSE(anim.getBool("Attack"));
}

INSTANTIATE_TEST_SUITE_P(Sensors, RowCounter,
                         testing::Values(CounterCase{"DetectionZombie", "CountingRoot", false},
                                         CounterCase{"DetectZombieRegion", "RegionRoot", false},
                                         CounterCase{"HeadStrightDetection", "StraightSensorHead", true},
                                         CounterCase{"PH_ChomperRootDet", "ChomperRootSensorHead", true}),
                         [](const testing::TestParamInfo<CounterCase>& i) { return std::string(i.param.sensor); });

TEST(RegionCounter, RunsFromTheRootToItsRightEdge) {
    SensorGame s;
    engine::GameObject& o = s.root(2, 0, "RegionRoot");
    engine::Animator& anim = SensorGame::animatorOf(o);
    auto* box = o.find("Detection")->getComponent<engine::BoxCollider>();
    EXPECT_NEAR(box->size.x, 5.3f - o.position().x, 1e-4);
    EXPECT_NEAR(box->offset.x, box->size.x * 0.5f, 1e-4);

    game::Zombie& far = s.zombie(2, 5.8f);  // past the edge, whole
    s.wait();
    EXPECT_FALSE(anim.getBool("Attack"));
    s.remove(far.gameObject());
    s.zombie(2, 5.0f);  // near the lawn's right side
    s.wait();
    EXPECT_TRUE(anim.getBool("Attack"));
}

TEST(RowCounterContacts, ABeginArrivingAfterTheZombiesColliderWentOffIsNotCounted) {
    // In a step where a shot kills a zombie before its sensor contact is delivered, the begin still
    // arrives but no end ever follows; counting it would keep the head attacking nothing for good.
    SensorGame s;
    engine::GameObject& o = s.head(2, 0, "StraightSensorHead");
    auto* sensor = o.getComponentInChildren<game::HeadStrightDetection>();
    game::Zombie& z = s.zombie(2, o.position().x - 1.0f);  // behind the head, outside its box
    s.wait();
    z.die();
    sensor->onTriggerEnter(*z.getComponent<engine::Collider>());
    EXPECT_EQ(sensor->zombieNum, 0);
    EXPECT_FALSE(SensorGame::animatorOf(o).getBool("Attack"));
}

TEST(AlarmCounter, RingsForZombiesOfItsRowAndCountsHeldArmourSilently) {
    SensorGame s;
    engine::GameObject& o = s.head(2, 0, "AlarmSensorHead");
    auto& head = *o.getComponent<sensortest::AlarmRecordingHead>();
    auto& counter = *o.getComponentInChildren<game::SelfZombieNumDet>();
    const float x = o.position().x + 0.8f;
    using Calls = std::vector<std::string>;

    game::Zombie& a = s.zombie(2, x);
    s.zombie(3, x, 2);     // another row's zombie
    s.armour(1, x, 2);     // another row's armour
    s.wait();
    EXPECT_EQ(head.calls, (Calls{"everyAlarm", "alarm"}));
    EXPECT_EQ(counter.zombieNum, 1);

    engine::GameObject& door = s.armour(2, x + 0.2f, 2);
    s.wait();
    EXPECT_EQ(counter.zombieNum, 2) << "held armour of the row counts";
    EXPECT_EQ(head.calls.size(), 2u) << "and rings nothing";

    a.setPosRow(0);  // uncounted by identity, whatever its row is by then
    s.remove(a.gameObject());
    s.wait();
    EXPECT_EQ(counter.zombieNum, 1);
    EXPECT_EQ(head.calls.size(), 2u) << "armour is still inside: no Ealarm";

    s.remove(door);
    s.wait();
    EXPECT_EQ(counter.zombieNum, 0);
    EXPECT_EQ(head.calls.size(), 2u) << "the armour leaving last rings nothing either";

    game::Zombie& b = s.zombie(2, x);
    s.wait();
    b.die();
    s.wait();
    EXPECT_EQ(head.calls, (Calls{"everyAlarm", "alarm", "everyAlarm", "alarm", "Ealarm"}));
    EXPECT_EQ(counter.zombieNum, 0);
}

}  // namespace
