// The pods: they fly on for 0.18 s after a hit, then split; at the disappear line (x 8) they split
// at once; a pod that splits into nothing simply vanishes.
#include "projectiles/pea_pods.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/scene.h"
#include "projectiles/short_pea.h"
#include "projectiles/shot_game.h"

namespace {

using game::FirePeaPod;
using game::PeaPodBullet;
using game::StraightBullet;
using shottest::ShotGame;

// Runs frames until the object is gone (at most `limit` seconds); the frame that removed it has run.
void runUntilGone(ShotGame& s, const engine::Ref<engine::GameObject>& o, double limit = 2) {
    // Each pass runs one frame and counts 1/60 s, so a limit of 0.3 allows about 18 frames. The
    // Ref reads empty once the object is gone, which ends the loop.
    for (double t = 0; o && t < limit; t += 1.0 / 60) s.engine().runFrames(1);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_FALSE(o);
}

std::vector<StraightBullet*> shotsNamed(ShotGame& s, const std::string& name) {
    std::vector<StraightBullet*> out;
    s.g.scene().forEachObject([&](engine::GameObject& o) {
        // The name must match exactly, including the "(Clone)" suffix the callers pass. Objects
        // already asked to be destroyed are left out, so they don't inflate the count.
        if (o.name() == name && !o.destroyRequested()) out.push_back(o.getComponent<StraightBullet>());
    });
    return out;
}

TEST(PeaPod, HurtsWhatItMeetsFor0_18sAfterItsFirstHitThenSplits) {
    ShotGame s;
    auto& first = s.zombie(2, 2);
    auto& second = s.zombie(2, 2.5f);  // reached 0.125 s after the first
    auto& third = s.zombie(2, 3.2f);   // 0.3 s after: the pod has split by then
    const int full = first.bloodVolume;
    PeaPodBullet& pod = s.shot<PeaPodBullet>("Prefabs/Bullets/PeaPod", 2, 0);
    // Peas from the split could hurt the third zombie and spoil its check.
    pod.peaNum = 0;  // only the pod's own hits count here
    // Copied now, because the pod no longer exists when the damage is compared.
    const int hurt = pod.hurt;
    engine::Ref<engine::GameObject> o(&pod.gameObject());
    pod.initialize(2, 4.0f, 0.0f);
    // Stops on the frame of the first hit, so the waits below count from the hit and not from the
    // launch. They check at 0.15 s and 0.2 s, on either side of 0.18 s.
    for (int frame = 0; first.bloodVolume == full && frame < 120; ++frame) s.engine().runFrames(1);
    s.seconds(0.15);
    EXPECT_TRUE(o) << "still flying";
    s.seconds(0.05);
    EXPECT_FALSE(o) << "split 0.18 s after the first hit";
    EXPECT_EQ(first.bloodVolume, full - hurt);
    EXPECT_EQ(second.bloodVolume, full - hurt);
    EXPECT_EQ(third.bloodVolume, full);
}

TEST(PeaPod, SplitsAtTheDisappearLineAndWithNoPeasJustVanishes) {
    // The temporary game lives until the end of this statement, long enough to copy the number
    // out.
    const int templatePeas = ShotGame().shot<PeaPodBullet>("Prefabs/Bullets/PeaPod", 2, 0).peaNum;
    // With 0 in the template both rounds would test the vanishing pod, and the loop over the split
    // peas would check nothing.
    ASSERT_GT(templatePeas, 0);
    for (int peaNum : {templatePeas, 0}) {
        SCOPED_TRACE(peaNum);
        ShotGame s;
        // The line is 0.6 away, 0.15 s at speed 4, well within the 0.3 s limit. There is no zombie
        // in the row, so only the line can cause the split.
        PeaPodBullet& pod = s.shot<PeaPodBullet>("Prefabs/Bullets/PeaPod", 2, 7.4f);
        pod.peaNum = peaNum;
        engine::Ref<engine::GameObject> o(&pod.gameObject());
        pod.initialize(2, 4.0f, 0.0f);
        runUntilGone(s, o, 0.3);
        std::vector<StraightBullet*> split = shotsNamed(s, "ShortPea(Clone)");
        ASSERT_EQ(static_cast<int>(split.size()), peaNum);
        for (StraightBullet* p : split) {
            EXPECT_EQ(p->speedX, 5);
            EXPECT_EQ(p->hurt, 20);
            EXPECT_EQ(p->shooterRow(), 2);
            // The cast to a reference throws if the pea is of another type, so it checks the type
            // as well.
            EXPECT_EQ(dynamic_cast<game::shortPea&>(*p).lifeSpan(), 10);
        }
    }
}

TEST(FirePeaPod, SplitsIntoSixFirePeasFlyingOffAtSpeedFive) {
    ShotGame s;
    FirePeaPod& pod = s.shot<FirePeaPod>("Prefabs/Bullets/FirePeaPod", 1, 7.4f);
    engine::Ref<engine::GameObject> o(&pod.gameObject());
    pod.initialize(1, 4.0f, 0.0f);
    runUntilGone(s, o, 0.3);
    std::vector<StraightBullet*> peas = shotsNamed(s, "FirePea(Clone)");
    ASSERT_EQ(peas.size(), 6u);
    for (StraightBullet* p : peas) {
        EXPECT_NEAR(std::hypot(p->speedX, p->speedY), 5, 1e-4);
        // At speed 5 the two bounds go together: 4 across leaves 3 up or down, since 16 + 9 = 25.
        // No pea may fly flatter than that.
        EXPECT_LE(std::abs(p->speedX), 4);
        EXPECT_GE(std::abs(p->speedY), 3 - 1e-4);
        EXPECT_EQ(p->shooterRow(), 1);
    }
}

TEST(FirePeaPod, PassesHeldArmourAndBurnsTheZombieBehindIt) {
    ShotGame s;
    auto& holder = s.zombie(2, 2, "ShieldZombie");
    const int full = holder.bloodVolume;
    FirePeaPod& pod = s.shot<FirePeaPod>("Prefabs/Bullets/FirePeaPod", 2, 0);
    const int hurt = pod.hurt;
    pod.initialize(2, 4.0f, 0.0f);
    // In 0.55 s the pod covers 2.2 units, past the armour and on to the zombie at x 2. Armour
    // still at 100 therefore means it was passed, not that it was never reached.
    s.seconds(0.55);
    EXPECT_EQ(s.shieldOf(holder).bloodVolume, 100);
    EXPECT_EQ(holder.bloodVolume, full - hurt);
}

}  // namespace
