// The snow arrows: they pass through every zombie and held armour in their way, hurting and
// chilling each once, and go 0.4 s after reaching the disappear line (x 8). The first kind forms in
// place while its spin plays, then flies at twice its speed.
#include "projectiles/snow_arrows.h"

#include <gtest/gtest.h>

#include "anim/animator.h"
#include "projectiles/shot_game.h"

namespace {

using game::StraightBullet;
using shottest::ShotGame;

TEST(SnowArrow, StandsWhileItSpinsThenFliesAtTwiceItsSpeed) {
    ShotGame s;
    StraightBullet& arrow = s.shot("Prefabs/Bullets/SnowArrow", 2, 0);
    arrow.initialize(2, 4.0f, 0.0f);
    const float x0 = arrow.gameObject().position().x;
    s.seconds(0.3);
    EXPECT_EQ(arrow.gameObject().position().x, x0);
    EXPECT_TRUE(arrow.getComponent<engine::Animator>()->getBool("rot"));
    s.seconds(0.2);  // the spin ends at 0.4 s
    EXPECT_FALSE(arrow.getComponent<engine::Animator>()->getBool("rot"));
    const float x1 = arrow.gameObject().position().x;
    s.seconds(0.25);
    EXPECT_NEAR(arrow.gameObject().position().x - x1, 2 * 4 * 0.25f, 0.05f);
}

TEST(SnowArrows, PierceEveryZombieAndHeldArmourOnTheirWay) {
    for (const char* kind : {"Prefabs/Bullets/SnowArrow", "Prefabs/Bullets/SnowArrow2"}) {
        SCOPED_TRACE(kind);
        ShotGame s;
        auto& first = s.zombie(2, 1);
        auto& holder = s.zombie(2, 3, "ShieldZombie");
        auto& last = s.zombie(2, 5);
        const int full = first.bloodVolume;
        StraightBullet& arrow = s.shot(kind, 2, -1);
        const int hurt = arrow.hurt;
        arrow.initialize(2, 4.0f, 0.0f);
        s.seconds(2.5);
        EXPECT_EQ(first.bloodVolume, full - hurt);
        EXPECT_EQ(s.shieldOf(holder).bloodVolume, 100 - hurt);
        EXPECT_EQ(holder.bloodVolume, full - hurt) << "through the armour and into the zombie behind";
        EXPECT_EQ(last.bloodVolume, full - hurt);
        EXPECT_EQ(first.colds + holder.colds + last.colds, 3);
    }
}

TEST(SnowArrows, AreGone0_4sAfterReachingTheDisappearLine) {
    ShotGame s;
    StraightBullet& arrow = s.shot("Prefabs/Bullets/SnowArrow2", 2, 7.5f);
    engine::Ref<engine::GameObject> o(&arrow.gameObject());
    arrow.initialize(2, 4.0f, 0.0f);
    s.seconds(0.1);  // it meets the line within the first frames (its front is at 7.75)
    s.seconds(0.25);
    EXPECT_TRUE(o);
    s.seconds(0.15);
    EXPECT_FALSE(o);
}

}  // namespace
