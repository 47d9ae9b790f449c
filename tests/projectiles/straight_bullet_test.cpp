// Straight shots on the real game, headless: flight, the first zombie touched, straightening.
#include "projectiles/straight_bullet.h"

#include <gtest/gtest.h>

#include "core/game_object.h"
#include "level_play/game_management.h"
#include "zombies/zombie.h"
#include "zombies/zombie_game.h"

namespace {

using game::GameManagement;
using game::StraightBullet;
using game::Zombie;

// Level 3 in the fight, its schedule stopped: only the zombies and shots a test sends.
struct ShotGame {
    zombietest::ZombieGame g;
    Zombie& zombie(int row, float x) { return g.spawnAt(row, x); }
    // The shot's height is the row's zombie height from the loaded level plus the lift, so it
    // follows the level's own rows. The caller still has to launch it with initialize.
    StraightBullet& pea(int row, float x, float lift = 0.3f) {
        float y = g.harness().session().levelData.zombieInitPosY[static_cast<size_t>(row)] + lift;
        return *g.engine().instantiate("Prefabs/Bullets/Pea", {x, y, 0})->getComponent<StraightBullet>();
    }
};

TEST(StraightBullet, HurtsOnlyTheFirstZombieItTouchesAndIsGoneSoonAfter) {
    ShotGame s;
    Zombie& near = s.zombie(2, 2);
    Zombie& far = s.zombie(2, 2.6f);
    s.g.engine().runFrames(1);  // their first frame: the difficulty set-up
    int nearBefore = near.bloodVolume, farBefore = far.bloodVolume;
    StraightBullet& shot = s.pea(2, 0);
    engine::Ref<engine::GameObject> shotObject(&shot.gameObject());
    shot.initialize(2);
    // Copied while the shot exists; the object is gone by the end of the test.
    const int hurt = shot.hurt;
    s.g.engine().runSeconds(0.6);  // 2 units at 4 a second, and then some
    EXPECT_EQ(near.bloodVolume, nearBefore - hurt);
    EXPECT_EQ(far.bloodVolume, farBefore) << "a burst shot neither moves nor hurts";
    // Two units take at most 0.5 s, so the removal is due by 0.9 s; this wait ends at 1.1 s.
    s.g.engine().runSeconds(0.5);
    EXPECT_FALSE(shotObject) << "gone 0.4 s after the hit";
}

TEST(StraightBullet, ADiagonalShotStraightensAfterAThirdOfASecond) {
    ShotGame s;
    StraightBullet& shot = s.pea(1, -2);
    float y0 = shot.gameObject().position().y;
    shot.initialize(1, 2.8f, 2.8f, "stright");
    // The two waits stand on either side of the turn: at 0.25 s the shot still climbs, at 0.35 s
    // it flies level. Its rise stays at 2.8 * 0.3 = 0.84, because the time after the turn adds no
    // height.
    s.g.engine().runSeconds(0.25);
    EXPECT_GT(shot.speedY, 0);
    s.g.engine().runSeconds(0.1);
    EXPECT_EQ(shot.speedY, 0);
    EXPECT_EQ(shot.speedX, StraightBullet::kSpeed);
    EXPECT_NEAR(shot.gameObject().position().y - y0, 2.8f * 0.3f, 0.05f) << "up toward the row above for 0.3 s";

    StraightBullet& back = s.pea(1, 3);
    // No vertical speed here: the mode alone brings the straightening, which changes the speed's
    // size and keeps its sign.
    back.initialize(1, -2.8f, 0.0f, "stright");
    s.g.engine().runSeconds(0.35);
    EXPECT_EQ(back.speedX, -StraightBullet::kSpeed) << "a shot flying left straightens to the left";
}

TEST(StraightBullet, AZombiesShotHurtsPlantsAndLeavesZombiesAlone) {
    ShotGame s;
    Zombie& z = s.zombie(2, 1);
    s.g.engine().runFrames(1);
    int before = z.bloodVolume;
    StraightBullet& shot = s.pea(2, 0);
    shot.initialize(2, 4.0f, 0.0f, "zombie");
    // Half a second takes the shot from x 0 to 2, right through the zombie at 1, and it must not
    // burst on the way.
    s.g.engine().runSeconds(0.5);
    EXPECT_EQ(z.bloodVolume, before);
    EXPECT_TRUE(shot.zombiesBullet);
    EXPECT_FALSE(shot.boomState);
}

}  // namespace
