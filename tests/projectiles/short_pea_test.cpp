// Short peas: a life span from the first frame, a mid-air burst when it runs out, and flight along
// the rotated axis they were created with.
#include "projectiles/short_pea.h"

#include <gtest/gtest.h>

#include "projectiles/shot_game.h"
#include "render/sprite.h"

namespace {

using game::shortPea;
using shottest::ShotGame;

TEST(ShortPea, BurstsInMidAirWhenItsLifeSpanRunsOut) {
    ShotGame s;
    shortPea& pea = s.shot<shortPea>("Prefabs/Bullets/ShortPea", 2, -2);
    // The reference turns false once the object is destroyed, so it can be asked when `pea` itself
    // may no longer be touched.
    engine::Ref<engine::GameObject> o(&pea.gameObject());
    pea.initialize(2, 5.0f, 0.0f, 0.4f, 20);
    s.seconds(0.35);
    EXPECT_FALSE(pea.boomState);
    s.seconds(0.1);
    ASSERT_TRUE(o);
    EXPECT_TRUE(pea.boomState);
    EXPECT_EQ(pea.getComponent<engine::Sprite>()->picture.path, "Sprites/Bullets/PeaBurst");
    EXPECT_NEAR(o->position().x, -2 + 5 * 0.4f, 0.1f) << "stopped where its life ran out";
    // 0.9 s have now run: 0.4 s of life and 0.4 s of burst end at 0.8 s.
    s.seconds(0.45);
    EXPECT_FALSE(o) << "gone 0.4 s after the burst";
}

TEST(ShortPea, OneThatHasHitIsGone0_4sLaterWhateverItsLifeSpan) {
    ShotGame s;
    auto& z = s.zombie(2, 1);
    const int before = z.bloodVolume;
    shortPea& pea = s.shot<shortPea>("Prefabs/Bullets/ShortPea", 2, 0);
    engine::Ref<engine::GameObject> o(&pea.gameObject());
    // A life of 10 s cannot run out in this test, so the burst can only come from the hit.
    pea.initialize(2, 5.0f, 0.0f, 10.0f, 35);
    double t = 0;
    // Stepping single frames ends the loop on the frame of the hit, so the waits of 0.35 and 0.45
    // s below count from there; the one-second limit ends it on a miss.
    while (!pea.boomState && t < 1) {
        s.engine().runFrames(1);
        t += 1.0 / 60;
    }
    ASSERT_TRUE(pea.boomState) << "it reached the zombie";
    EXPECT_EQ(z.bloodVolume, before - 35) << "the damage it was given";
    s.seconds(0.35);
    EXPECT_TRUE(o);
    s.seconds(0.1);
    EXPECT_FALSE(o);
}

TEST(ShortPea, FliesAlongItsRotatedAxis) {
    ShotGame s;
    // A quarter turn about z points the shot's own x axis up, so 5 a second for 0.2 s adds 1.0 to
    // y.
    shortPea& pea = s.shot<shortPea>("Prefabs/Bullets/ShortPea", 2, -2, 0.3f, engine::Quat::euler(0, 0, 90));
    const engine::Vec3 start = pea.gameObject().position();
    pea.initialize(2, 5.0f, 0.0f, 1.0f, 20);
    s.seconds(0.2);
    const engine::Vec3 now = pea.gameObject().position();
    EXPECT_NEAR(now.x - start.x, 0, 0.01f);
    EXPECT_NEAR(now.y - start.y, 1.0f, 0.05f) << "straight up at 5 a second";
}

}  // namespace
