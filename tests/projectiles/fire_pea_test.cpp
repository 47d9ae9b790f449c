// The fire pea: its damage and a splash on a zombie (on its row only, unless it was scattered),
// double damage and no splash on held armour, and gone when its burst has played.
#include "projectiles/fire_pea.h"

#include <gtest/gtest.h>

#include "projectiles/shot_game.h"

namespace {

using game::Fire;
using game::FirePea;
using shottest::ShotGame;

struct FireGame : ShotGame {
    FirePea& firePea(int row, float x) {
        FirePea& p = shot<FirePea>("Prefabs/Bullets/FirePea", row, x);
        p.initialize(row, 4.0f, 0.0f);
        return p;
    }
    int splashHurt(FirePea& p) { return p.fire->getComponent<Fire>()->hurt; }
};

TEST(FirePea, HurtsTheZombieItHitsAndSplashesTheZombiesAroundIt) {
    FireGame s;
    auto& hit = s.zombie(2, 2);
    auto& near = s.zombie(2, 2.4f);   // inside the splash
    auto& far = s.zombie(2, 3.2f);    // beyond it
    auto& above = s.zombie(3, 2.2f);  // the row above
    const int full = hit.bloodVolume;
    FirePea& pea = s.firePea(2, 0);
    engine::Ref<engine::GameObject> o(&pea.gameObject());
    const int hurt = pea.hurt, splash = s.splashHurt(pea);
    s.seconds(0.55);
    ASSERT_TRUE(pea.boomState);
    EXPECT_TRUE(pea.fire->activeSelf());
    // The zombie hit stands in the splash as well.
    EXPECT_EQ(hit.bloodVolume, full - hurt - splash);
    EXPECT_EQ(near.bloodVolume, full - splash);
    EXPECT_EQ(far.bloodVolume, full);
    EXPECT_EQ(above.bloodVolume, full) << "the splash keeps to the row";
    EXPECT_TRUE(s.played("Sounds/Bullets/firepea"));
    EXPECT_FALSE(s.played("Sounds/Zombies/bodyhit1")) << "a fire pea hits without the hit sound";

    auto& walksIn = s.zombie(2, 2.9f);
    walksIn.gameObject().setPosition({2.3f, walksIn.gameObject().position().y, 0});
    s.engine().runFrames(2);
    EXPECT_EQ(walksIn.bloodVolume, full - splash) << "whoever enters the splash while it burns";
}

TEST(FirePea, TheSplashOfAPeaAlongARowBurnsThatRowOnlyWhereverTheOthersReach) {
    for (bool alongRow : {true, false}) {
        SCOPED_TRACE(alongRow ? "along its row" : "scattered");
        FireGame s;
        auto& hit = s.zombie(2, 2);
        // A zombie of the row above standing in the splash, as a tall one's box reaches down into it.
        auto& other = s.zombie(3, 2.3f);
        other.gameObject().setPosition({2.3f, hit.gameObject().position().y, 0});
        const int full = other.bloodVolume;
        FirePea& pea = s.firePea(2, 0);
        pea.alongRow = alongRow;
        const int splash = s.splashHurt(pea);
        s.seconds(0.55);
        ASSERT_TRUE(pea.boomState);
        EXPECT_EQ(other.bloodVolume, alongRow ? full : full - splash);
    }
}

TEST(FirePea, DealsDoubleOnHeldArmourWithNoSplash) {
    FireGame s;
    auto& holder = s.zombie(2, 2, "ShieldZombie");
    const int full = holder.bloodVolume;
    FirePea& pea = s.firePea(2, 0);
    const int hurt = pea.hurt;
    s.seconds(0.45);
    EXPECT_EQ(s.shieldOf(holder).bloodVolume, 100 - 2 * hurt);
    EXPECT_FALSE(pea.fire->activeSelf());
    EXPECT_EQ(holder.bloodVolume, full) << "no splash: the zombie 0.35 behind its armour would stand in one";
}

TEST(FirePea, TheSplashBurnsHeldArmourThatEntersIt) {
    FireGame s;
    auto& hit = s.zombie(2, 2);
    auto& holder = s.zombie(2, 3.5f, "ShieldZombie");
    FirePea& pea = s.firePea(2, 0);
    const int splash = s.splashHurt(pea);
    s.seconds(0.45);
    ASSERT_TRUE(pea.boomState);
    (void)hit;
    // The holder steps up: its armour (0.35 ahead of it) enters the splash, which reaches 0.6 past
    // the burst (at about x 1.7).
    holder.gameObject().setPosition({2.4f, holder.gameObject().position().y, 0});
    s.engine().runFrames(2);
    EXPECT_EQ(s.shieldOf(holder).bloodVolume, 100 - splash);
}

TEST(FirePea, IsGoneWhenItsBurstHasPlayed) {
    FireGame s;
    s.zombie(2, 2);
    FirePea& pea = s.firePea(2, 0);
    engine::Ref<engine::GameObject> o(&pea.gameObject());
    for (int frame = 0; !pea.boomState && frame < 120; ++frame) s.engine().runFrames(1);
    ASSERT_TRUE(pea.boomState);
    s.seconds(0.4);
    EXPECT_TRUE(o) << "the burst is still playing";
    s.seconds(0.2);
    EXPECT_FALSE(o);
}

}  // namespace
