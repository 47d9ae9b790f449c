// The one-shot sensors and the two blast zones in the real game: the chomper picks one zombie while
// ready, the potato mine crushes and switches off, and a blast in row 2 reaches rows 1 to 3 only.
#include <gtest/gtest.h>

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/scene.h"
#include "physics/collider.h"
#include "plants/chomper_head.h"
#include "plants/sensor_blasts.h"
#include "plants/sensor_triggers.h"
#include "plants/sensors_game.h"

namespace {

using sensortest::SensorGame;

TEST(ChomperSensor, PicksAZombieOfItsRowOnlyWhileTheHeadIsReady) {
    SensorGame s;
    engine::GameObject& o = s.head(2, 0, "ChomperSensorHead");
    auto& head = *o.getComponent<game::ChomperHead>();
    engine::Animator& anim = SensorGame::animatorOf(o);
    const float x = o.position().x + 0.6f;

    // Stands in the head's line but counts as row 1, so only the row check can keep it from being
    // picked.
    s.zombie(1, x, 2);
    s.wait();
    EXPECT_EQ(anim.getInt("ChomperState"), 0);
    EXPECT_EQ(head.eatZombie.get(), nullptr);

    game::Zombie& a = s.zombie(2, x);
    s.wait();
    EXPECT_EQ(anim.getInt("ChomperState"), 1);
    EXPECT_EQ(head.eatZombie.get(), &a);

    // It stays in the box for the rest of the test, so the later checks also show that a zombie
    // already inside is not picked up.
    s.zombie(2, x + 0.1f);  // arrives while the head is busy
    s.wait();
    EXPECT_EQ(head.eatZombie.get(), &a);

    // The state is set by hand, so the test does not depend on the clip's timing.
    anim.setInt("ChomperState", 2);  // chewing: still deaf
    s.remove(a.gameObject());
    s.wait();
    game::Zombie& c = s.zombie(2, x);
    s.wait();
    EXPECT_EQ(anim.getInt("ChomperState"), 2);
    EXPECT_EQ(head.eatZombie.get(), nullptr) << "the bitten zombie is gone and nobody new was taken";

    anim.setInt("ChomperState", 0);  // ready again: only a contact that begins now is taken
    // With c gone, the zombie that came second is still inside when the state is 0, yet the head
    // must take d, whose contact is the new one.
    s.remove(c.gameObject());
    s.wait();
    game::Zombie& d = s.zombie(2, x);
    s.wait();
    EXPECT_EQ(anim.getInt("ChomperState"), 1);
    EXPECT_EQ(head.eatZombie.get(), &d);
}

TEST(PotatoSensor, CrushesWhatStepsOnItThenSwitchesOff) {
    SensorGame s;
    engine::GameObject& o = s.root(2, 0, "PotatoRoot");
    engine::Animator& anim = SensorGame::animatorOf(o);
    auto* trigger = o.find("Trigger")->getComponent<engine::BoxCollider>();
    const float x = o.position().x + 0.2f;
    EXPECT_TRUE(trigger->enabled()) << "switched on on its first frame";

    // A Ref reads null once its zombie is destroyed, so survival can be checked after the crush.
    engine::Ref<game::Zombie> other(&s.zombie(3, x, 2));
    s.wait();
    ASSERT_NE(other.get(), nullptr) << "another row's zombie walks over it";
    EXPECT_FALSE(anim.getBool("boomed"));

    // Both are spawned before time advances, so their contacts begin together; switching off after
    // the first must not spare the second.
    s.zombie(2, x);
    s.zombie(2, x + 0.1f);  // steps on it in the same step
    // Still 0 here, which shows that the other row's zombie did not die and that the crush comes
    // from the contact, not from spawning.
    EXPECT_EQ(s.g.deaths(), 0);
    s.wait();
    EXPECT_EQ(s.g.deaths(), 2) << "every zombie whose contact began in that step is crushed";
    EXPECT_TRUE(anim.getBool("boomed"));
    EXPECT_FALSE(trigger->enabled());
    EXPECT_TRUE(s.g.played("Sounds/Zombies/chomp1"));

    // Same row and place as the crushed ones, so only the disabled trigger explains its survival.
    engine::Ref<game::Zombie> late(&s.zombie(2, x));
    s.wait();
    EXPECT_NE(late.get(), nullptr) << "a spent trigger crushes nothing";
    EXPECT_NE(other.get(), nullptr);
}

TEST(BlastZones, ABombCloudInRowTwoCrushesRowsOneToThreeOnly) {
    SensorGame s;
    const float x = 1.0f;
    std::vector<engine::Ref<game::Zombie>> inside;  // one of each row, all standing in row 2's line
    // They stand from x = 1.0 for row 0 to 1.2 for row 4, close together on one line, so what
    // separates the survivors from the crushed is their row.
    for (int row = 0; row < 5; ++row) inside.emplace_back(&s.zombie(row, x + 0.05f * static_cast<float>(row), 2));
    engine::Ref<game::Zombie> beside(&s.zombie(2, x + 1.2f));  // of the row, but outside the 1.65-wide zone
    engine::Ref<engine::GameObject> cloud(&s.effect("Prefabs/Effects/BombCloud", {x, s.rowY(2) + 0.5f, 0}, 2));
    s.wait();
    for (int row : {0, 4}) {
        ASSERT_NE(inside[static_cast<size_t>(row)].get(), nullptr) << "row " << row << " is out of reach";
        // Full blood shows that the rows out of reach were not even hurt.
        EXPECT_EQ(inside[static_cast<size_t>(row)]->bloodVolume, inside[static_cast<size_t>(row)]->bloodVolumeMax);
    }
    for (int row : {1, 2, 3}) EXPECT_EQ(inside[static_cast<size_t>(row)].get(), nullptr) << "row " << row << " is crushed";
    ASSERT_NE(beside.get(), nullptr);
    EXPECT_TRUE(beside->alive);
    // Rows 1, 2 and 3 give one death each; the zombie beside the zone adds none.
    EXPECT_EQ(s.g.deaths(), 3);
    EXPECT_NE(s.g.scene().find("NormalAsh(Clone)"), nullptr);

    // With the first wait this makes about 1.4 s since the cloud appeared.
    s.wait(1.3f);
    EXPECT_EQ(cloud.get(), nullptr) << "the cloud removes itself once it has faded";
}

TEST(BlastZones, TheSunLightStillsRowsOneToThreeOnceAndGoesAtTheEndOfItsFlash) {
    SensorGame s;
    const float x = 1.0f;
    std::vector<sensortest::SunRecordingZombie*> inside;
    // The cast is unchecked: the StillZombie fixture must carry a SunRecordingZombie, or reading
    // its pauses is undefined.
    for (int row = 0; row < 5; ++row)
        inside.push_back(static_cast<sensortest::SunRecordingZombie*>(&s.zombie(row, x, 2, "StillZombie")));
    engine::Ref<engine::GameObject> lightRef(&s.effect("Prefabs/Effects/SunLight", {x, s.rowY(2) + 0.5f, 0}, 2));
    // Half a second is many frames inside the light, so a zone that paused its zombies again each
    // frame would leave more than one entry.
    s.wait(0.5f);
    using Pauses = std::vector<float>;
    EXPECT_EQ(inside[0]->pauses, Pauses{});
    // Pauses{3.0f} is a list of one entry with the value 3, so both the length of the pause and
    // its happening once are checked.
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(inside[static_cast<size_t>(row)]->pauses, Pauses{3.0f}) << "row " << row;
    EXPECT_EQ(inside[4]->pauses, Pauses{});
    EXPECT_NE(lightRef.get(), nullptr);

    // About 1.2 s in all; the check before this wait shows that the light did not go too early.
    s.wait(0.7f);
    EXPECT_EQ(lightRef.get(), nullptr) << "the flash's last event removes the effect";
}

}  // namespace
