// The chomper bullet: a flying mouth whose bite lands 0.6 s of game time after it catches its
// prey. It knocks worn armour off, swallows a zombie without armour, takes 500 from a giant, tears
// held armour away, bites nobody who died meanwhile or while the game is paused, and is removed by
// its bite clip.
#include "projectiles/chomper_bullet.h"

#include <gtest/gtest.h>

#include "projectiles/shot_game.h"
#include "waves/zombie_management.h"

namespace {

using game::ChomperBullet;
using shottest::ColdCountingZombie;
using shottest::ShotGame;

// Sends a chomper bullet at a zombie in row 2 and checks what its delayed bite does to armour, to
// ordinary and giant zombies, and across a pause. mouth() launches it, untilCaught() runs to the
// frame of the catch, and the waits that follow count from there, several of them ending just
// either side of 0.6 s. Deaths are judged by the alive flag and the wave controller's count, not
// by hit points, which swallowing leaves alone.
struct ChomperGame : ShotGame {
    ChomperBullet& mouth(float x) {
        ChomperBullet& m = shot<ChomperBullet>("Prefabs/Bullets/ChomperBullet", 2, x);
        m.initialize(2);
        return m;
    }
    // Runs until the mouth has caught something (at most a second).
    void untilCaught(ChomperBullet& m) {
        for (int frame = 0; frame < 60 && !m.boomState; ++frame) engine().runFrames(1);
        // Throwing here ends the test, since the waits that follow would otherwise be counted from
        // a catch that did not happen.
        if (!m.boomState) throw std::runtime_error("the mouth caught nothing");
    }
    int alive() { return g.waves().zombieNum_now; }
};

TEST(ChomperBullet, KnocksOffOnlyAWornConeAndASecondBiteSwallowsTheZombie) {
    ChomperGame s;
    auto& z = s.zombie(2, 2, "ConeZombie");
    const int full = z.bloodVolume;
    ChomperBullet& first = s.mouth(0);
    engine::Ref<engine::GameObject> o(&first.gameObject());
    s.untilCaught(first);
    const float caughtAt = o->position().x;
    s.seconds(0.55);
    EXPECT_TRUE(z.shield1) << "the bite has not landed yet";
    EXPECT_FLOAT_EQ(o->position().x, caughtAt) << "it stopped where it bit";
    EXPECT_TRUE(s.played("Sounds/Bullets/chomperbite")) << "the jaws snapped (the clip's playAudio)";
    s.seconds(0.1);
    EXPECT_FALSE(z.shield1) << "the cone came off";
    EXPECT_TRUE(z.alive);
    EXPECT_EQ(z.bloodVolume, full);
    ASSERT_TRUE(o);
    s.seconds(0.25);
    EXPECT_FALSE(o) << "removed when its bite has played";

    // Taken after the first bite, so the drop of one belongs to the second bite alone.
    const int before = s.alive();
    ChomperBullet& second = s.mouth(0);
    s.untilCaught(second);
    s.seconds(0.65);
    EXPECT_FALSE(z.alive) << "swallowed";
    EXPECT_EQ(s.alive(), before - 1) << "counted once as a death";
}

TEST(ChomperBullet, SwallowsAnyZombieUpTo9999AndBites500OutOfABiggerOne) {
    struct Case {
        int max;
        bool swallowed;
    };
    for (const Case& c : {Case{270, true}, Case{9999, true}, Case{10000, false}}) {
        SCOPED_TRACE(c.max);
        ChomperGame s;
        auto& z = s.zombie(2, 2);
        z.bloodVolume = z.bloodVolumeMax = c.max;
        ChomperBullet& m = s.mouth(0);
        s.untilCaught(m);
        s.seconds(0.65);
        EXPECT_EQ(z.alive, !c.swallowed);
        // A swallowed zombie is dead with its points intact, so death cannot be read from
        // bloodVolume; the 10000 one is left with 9500.
        EXPECT_EQ(z.bloodVolume, c.swallowed ? c.max : c.max - 500) << "swallowing takes no hit points";
    }
}

TEST(ChomperBullet, BitesNobodyWhoDiedOrWentDuringTheBite) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "died");
        ChomperGame s;
        auto& z = s.zombie(2, 2);
        // disappear() gets rid of the zombie, so at the end only this Ref may be asked; z would
        // refer to something gone.
        engine::Ref<ColdCountingZombie> ref(&z);
        ChomperBullet& m = s.mouth(0);
        s.untilCaught(m);
        s.seconds(0.2);
        z.die();
        if (removed) z.disappear();
        // Counted after die() has taken its share, so a bite landing at 0.6 s would show as a
        // further drop; the wait runs to 0.7 s.
        const int afterDeath = s.alive();
        s.seconds(0.5);
        EXPECT_EQ(s.alive(), afterDeath) << "no second death";
        if (!removed) EXPECT_FALSE(ref->alive);
        else EXPECT_FALSE(ref);
    }
}

TEST(ChomperBullet, BitesNothingWhileTheGameIsPaused) {
    ChomperGame s;
    auto& z = s.zombie(2, 2);
    ChomperBullet& m = s.mouth(0);
    s.untilCaught(m);
    s.seconds(0.3);
    s.engine().time().setTimeScale(0);
    s.seconds(2);
    EXPECT_TRUE(z.alive) << "game time stood still";
    s.engine().time().setTimeScale(1);
    // This makes 0.3 + 0.25 = 0.55 s of game time, just short of the bite; the 2 s pause adds
    // nothing, and the next 0.1 s passes 0.6.
    s.seconds(0.25);
    EXPECT_TRUE(z.alive);
    s.seconds(0.1);
    EXPECT_FALSE(z.alive) << "0.6 s of game time after the catch";
}

TEST(ChomperBullet, TearsHeldArmourAwayAndLeavesTheZombieBehindIt) {
    ChomperGame s;
    auto& holder = s.zombie(2, 2, "ShieldZombie");
    ChomperBullet& m = s.mouth(0);
    s.untilCaught(m);
    s.seconds(0.65);
    EXPECT_FALSE(holder.shield2) << "the armour was torn away";
    EXPECT_TRUE(holder.alive);
    EXPECT_EQ(holder.bloodVolume, 270);
}

}  // namespace
