// The mushroom spores: puffs that end with their life span, a poisoned puff's cloud, the poison puff
// that stops and stays armed while it explodes, and fumes that pass through everything in their way.
#include "projectiles/spores.h"

#include <gtest/gtest.h>

#include "projectiles/shot_game.h"
#include "render/sprite.h"
#include "waves/zombie_management.h"

namespace {

using game::FumeBullet;
using game::PuffBullet;
using game::ToxicPuffBullet;
using shottest::ShotGame;

// Runs frames until the spore has burst (at most a second); false if it never did.
template <class Spore>
bool untilBurst(ShotGame& s, Spore& spore) {
    // The state is looked at before each frame, so a spore that has already burst costs no extra
    // frame, and the last return catches a burst made by the sixtieth.
    for (int frame = 0; frame < 60; ++frame) {
        if (spore.boomState) return true;
        s.engine().runFrames(1);
    }
    return spore.boomState;
}

TEST(PuffBullet, EndsWithItsLifeSpanAndVanishesWithoutABurst) {
    ShotGame s;
    // At 4 units a second a life span of 0.5 s carries the puff 2 units, from x -2 to 0, with no
    // zombie in the way.
    PuffBullet& puff = s.shot<PuffBullet>("Prefabs/Bullets/Puff", 2, -2);
    engine::Ref<engine::GameObject> o(&puff.gameObject());
    puff.initialize(2, 4.0f, 0.0f, 0.5f);
    s.seconds(0.45);
    EXPECT_FALSE(puff.boomState);
    // The clock now stands at 0.55 s: past the end of the life span at 0.5, short of the removal
    // at 0.6. The assertion on the Ref has to come first, since the plain reference to the puff is
    // only good while its object lives.
    s.seconds(0.1);
    ASSERT_TRUE(o);
    EXPECT_TRUE(puff.boomState);
    EXPECT_NEAR(o->position().x, -2 + 4 * 0.5f, 0.1f) << "stopped where its reach ended";
    EXPECT_EQ(puff.getComponent<engine::Sprite>()->picture.path, "Sprites/Bullets/Puff") << "no burst picture";
    EXPECT_TRUE(o->find("Shadow")->activeSelf());
    EXPECT_FALSE(puff.toxic->activeSelf());
    s.seconds(0.1);
    EXPECT_FALSE(o) << "gone 0.1 s after it ended";
}

TEST(PuffBullet, APoisonedPuffBurstsIntoACloudThatHurtsAndPoisonsWhatItCovers) {
    ShotGame s;
    auto& hit = s.zombie(2, 2);
    // A collider starts 0.225 before its zombie's x (2.075 for a zombie at 2.3). The puff
    // therefore meets the first zombie near 1.775, and 0.45 further on is about 2.2: beyond this
    // one's edge at 2.075, short of the far one's at 2.775.
    auto& beside = s.zombie(2, 2.3f);  // inside the cloud's 0.45
    auto& far = s.zombie(2, 3);
    const int full = hit.bloodVolume;
    PuffBullet& puff = s.shot<PuffBullet>("Prefabs/Bullets/Puff", 2, 0);
    engine::Ref<engine::GameObject> o(&puff.gameObject());
    puff.poison = true;
    puff.initialize(2, 4.0f, 0.0f, 2.0f);
    ASSERT_TRUE(untilBurst(s, puff));
    s.engine().runFrames(2);  // the cloud's contacts begin
    EXPECT_TRUE(puff.toxic->activeSelf());
    EXPECT_EQ(hit.bloodVolume, full - puff.hurt - 20) << "the puff's own hit and the cloud's";
    EXPECT_EQ(beside.bloodVolume, full - 20);
    EXPECT_EQ(far.bloodVolume, full);
    EXPECT_EQ(hit.poisonings, 1) << "the cloud poisons; the puff itself does not";
    EXPECT_EQ(beside.poisonings, 1);
    EXPECT_EQ(far.poisonings, 0);
    EXPECT_FALSE(s.played("Sounds/Zombies/bodyhit1")) << "a poisoned puff hits without the hit sound";
    EXPECT_TRUE(s.played("Sounds/Bullets/toxicburst"));
    // Two frames have run since the burst, so this makes about 0.333 s, just under the 0.34; the
    // next 0.06 s goes clearly past it.
    s.seconds(0.3);
    EXPECT_TRUE(o);
    s.seconds(0.06);
    EXPECT_FALSE(o) << "gone 0.34 s after its burst";
}

TEST(PuffBullet, APoisonedPuffThatRunsOutStillReleasesItsCloud) {
    ShotGame s;
    auto& z = s.zombie(2, 2.3f);
    const int full = z.bloodVolume;
    PuffBullet& puff = s.shot<PuffBullet>("Prefabs/Bullets/Puff", 2, 0);
    puff.poison = true;
    puff.initialize(2, 4.0f, 0.0f, 0.45f);  // ends at x 1.8, short of the zombie's collider at 2.075
    // The cloud released at x 1.8 reaches 2.25, past the collider's edge at 2.075. Stopping 0.1 s
    // after the end leaves time for the contact while the puff still exists to be read.
    s.seconds(0.55);
    EXPECT_TRUE(puff.boomState);
    EXPECT_EQ(z.bloodVolume, full - 20) << "only the cloud's 20";
    EXPECT_EQ(z.poisonings, 1);
}

TEST(ToxicPuffBullet, StopsAndHurtsAndPoisonsWhateverTouchesItWhileItExplodes) {
    ShotGame s;
    auto& first = s.zombie(2, 2);
    auto& second = s.zombie(2, 4);
    const int full = first.bloodVolume;
    ToxicPuffBullet& puff = s.shot<ToxicPuffBullet>("Prefabs/Bullets/ToxicPuff", 2, 0);
    engine::Ref<engine::GameObject> o(&puff.gameObject());
    const int hurt = puff.hurt;
    // Ten seconds would be 40 units of flight, so within the loop's one second only a touch can
    // burst this puff, never its life span.
    puff.initialize(2, 4.0f, 0.0f, 10.0f);
    for (int frame = 0; frame < 60 && first.poisonings == 0; ++frame) s.engine().runFrames(1);
    // Just the puff's own damage, without the extra 20 that an ordinary poisoned puff's cloud
    // adds.
    EXPECT_EQ(first.bloodVolume, full - hurt);
    EXPECT_EQ(first.poisonings, 1);
    EXPECT_TRUE(s.played("Sounds/Zombies/bodyhit1"));
    const float stoppedAt = o->position().x;
    s.seconds(0.15);
    EXPECT_FLOAT_EQ(o->position().x, stoppedAt) << "it stopped where it burst";

    // A second zombie stepping into the explosion before it ends.
    second.gameObject().setPosition({stoppedAt + 0.2f, second.gameObject().position().y, 0});
    s.engine().runFrames(2);
    EXPECT_EQ(second.bloodVolume, full - hurt);
    EXPECT_EQ(second.poisonings, 1);
    // 0.15 s, two frames and 0.17 s add up to about 0.353 s since the first hit. Had the second
    // contact, at 0.15 s or later, restarted the 0.34 s, the puff would last to 0.49 s at least
    // and the check would fail.
    s.seconds(0.17);  // 0.34 s after the first hit, whatever the second contact scheduled
    EXPECT_FALSE(o);
}

TEST(FumeBullet, PassesThroughEveryZombieGivingEachTheSameHit) {
    struct Case {
        const char* what;
        int hurt;
        bool poison;
        int dealt;
        int poisonings;
    };
    // The poisoned 20 must deal 30 to each of the three zombies; raising the stored damage at each
    // hit would give 30, 45 and 68 instead. 15 becomes 22.5 and rounds to 22. With no damage there
    // is neither poisoning nor hit sound.
    for (const Case& c : {Case{"plain", 20, false, 20, 0}, Case{"poisoned: raised, and not compounding", 20, true, 30, 1},
                          Case{"poisoned, odd damage rounds half to even", 15, true, 22, 1},
                          Case{"harmless look", 0, true, 0, 0}}) {
        SCOPED_TRACE(c.what);
        ShotGame s;
        auto& a = s.zombie(2, 1);
        auto& b = s.zombie(2, 1.8f);
        auto& d = s.zombie(2, 2.6f);
        const int full = a.bloodVolume;
        FumeBullet& fume = s.shot<FumeBullet>("Prefabs/Bullets/FumeShroomBullet1", 2, 0);
        fume.hurt = c.hurt;
        fume.poison = c.poison;
        fume.initialize(2, 6.0f, 0.0f, 0.7f);  // reaches past the last zombie
        // By now the fume has flown 3.6 units, past the last zombie at 2.6, while its life span
        // runs to 0.7 s. A burst seen here could only come from a hit.
        s.seconds(0.6);
        EXPECT_FALSE(fume.boomState) << "no hit stops it";
        for (auto* z : {&a, &b, &d}) {
            EXPECT_EQ(full - z->bloodVolume, c.dealt);
            EXPECT_EQ(z->poisonings, c.poisonings);
        }
        EXPECT_EQ(fume.hurt, c.hurt) << "its own damage stays as it was";
        EXPECT_EQ(s.played("Sounds/Zombies/bodyhit1"), c.hurt != 0);
    }
}

TEST(FumeBullet, RaisesItsHitOnHeldArmourWithoutPoisoningTheArmour) {
    ShotGame s;
    auto& holder = s.zombie(2, 2, "ShieldZombie");
    const int full = holder.bloodVolume;
    FumeBullet& fume = s.shot<FumeBullet>("Prefabs/Bullets/FumeShroomBullet1", 2, 0);
    // The damage is left as the prefab has it; the 30 expected below is what a damage of 20
    // becomes when raised.
    fume.poison = true;
    fume.initialize(2, 6.0f, 0.0f, 0.6f);
    s.seconds(0.6);
    EXPECT_EQ(s.shieldOf(holder).bloodVolume, 100 - 30);
    EXPECT_EQ(holder.bloodVolume, full - 30) << "the fume passes on to the zombie behind its armour";
    EXPECT_EQ(holder.poisonings, 1) << "the zombie, once";
}

TEST(FumeBullet, IgnoresTheDisappearLineAndEndsWithItsLifeSpan) {
    ShotGame s;
    FumeBullet& fume = s.shot<FumeBullet>("Prefabs/Bullets/FumeShroomBullet2", 2, 7.6f);
    engine::Ref<engine::GameObject> o(&fume.gameObject());
    fume.initialize(2, 4.0f, 0.0f, 0.5f);
    // 0.3 s at 4 a second is 1.2 units, so the fume should be near x 8.8, still flying.
    s.seconds(0.3);
    ASSERT_TRUE(o) << "crossed the line at x 8";
    EXPECT_GT(o->position().x, 8.5f);
    EXPECT_FALSE(fume.boomState);
    s.seconds(0.25);
    EXPECT_TRUE(fume.boomState);
    EXPECT_EQ(fume.getComponent<engine::Sprite>()->picture.path, "Sprites/Bullets/FumeBurst");
    // 0.95 s in all, past the removal due at 0.5 + 0.4 = 0.9 s.
    s.seconds(0.4);
    EXPECT_FALSE(o) << "gone 0.4 s after its burst";
}

TEST(PoisonedHurt, RaisesByHalfWithHalvesGoingToTheEvenNeighbour) {
    // 15 and 3 tell the rounding apart: 22.5 goes to 22 and 4.5 to 4, where rounding halves up
    // would give 23 and 5. 45 and 1 have their even neighbour above (67.5 to 68, 1.5 to 2).
    for (auto [hurt, raised] : {std::pair{20, 30}, {45, 68}, {15, 22}, {1, 2}, {3, 4}, {0, 0}}) {
        SCOPED_TRACE(hurt);
        EXPECT_EQ(game::poisonedHurt(hurt), raised);
    }
}

}  // namespace
