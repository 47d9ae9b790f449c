// The zombie's status effects on the real game: poison ticks and expiry, cold, speed-up and the sun
// pause, and above all how they overlap: whatever ends, the zombie is left as the effects still
// running call for.
#include <gtest/gtest.h>

#include <string>

#include "anim/animator.h"
#include "core/scene.h"
#include "render/sprite.h"
#include "zombies/shield1.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGreen{0.5f, 1, 0.5f, 1};
const engine::Color kBlue{0.5f, 0.5f, 1, 1};
const engine::Color kTeal{0, 0.7f, 0.7f, 1};
const engine::Color kYellow{1, 1, 0, 1};

engine::Color tintOf(game::Zombie& z, const std::string& part) {
    return z.gameObject().find(part)->getComponent<engine::Sprite>()->material.getColor("_Color", kWhite);
}

float animSpeed(game::Zombie& z) { return z.myAnimator->speed; }

// A zombie on the lawn past its first frame, with no plant in its way.
struct Fixture {
    ZombieGame g;
    game::Zombie* z = nullptr;
    explicit Fixture(const std::string& kind = "NormZombie") {
        z = &g.spawn(2, kind);
        g.engine().runFrames(1);
    }
    void wait(double seconds) { g.run("wait " + std::to_string(seconds)); }
};

TEST(ZombiePoison, TicksOnItsOwnBeatAndASecondDoseOnlyMovesTheExpiry) {
    Fixture f;
    game::Zombie& z = *f.z;
    z.poisoning();
    EXPECT_TRUE(z.poison);
    EXPECT_EQ(tintOf(z, "Zombie_body"), kGreen);
    f.wait(1.05);
    EXPECT_EQ(z.bloodVolume, 250);
    f.wait(1.5);  // 2.55 s
    EXPECT_EQ(z.bloodVolume, 230);
    f.wait(1.5);  // 4.05 s
    EXPECT_EQ(z.bloodVolume, 210);
    f.wait(0.85);  // 4.9 s: a second dose
    z.poisoning();
    f.wait(0.65);  // 5.55 s: the first expiry would have been at 5 s
    EXPECT_TRUE(z.poison);
    EXPECT_EQ(tintOf(z, "Zombie_body"), kGreen);
    EXPECT_EQ(z.bloodVolume, 190) << "the tick at 5.5 s";
    f.wait(3);  // 8.55 s: ticks at 7 and 8.5
    EXPECT_EQ(z.bloodVolume, 150);
    f.wait(1.4);  // 9.95 s: expired at 9.9
    EXPECT_FALSE(z.poison);
    EXPECT_EQ(tintOf(z, "Zombie_body"), kWhite);
    f.wait(3);
    EXPECT_EQ(z.bloodVolume, 150) << "no tick after the expiry";
}

TEST(ZombiePoison, TicksWearWornArmourFirst) {
    Fixture f("BucketZombie");
    game::Zombie& z = *f.z;
    z.poisoning();
    f.wait(4.1);
    EXPECT_EQ(z.bloodVolume, 270);
    EXPECT_EQ(z.gameObject().find("Zombie_body/Head/Bucket")->getComponent<game::Shield1>()->bloodVolume, 1100 - 60);
}

// Poison and cold overlap; whichever ends first, the other one's look and speed remain.
TEST(ZombieEffectOverlap, WhenOneOfPoisonAndColdEndsTheOtherStays) {
    struct Case {
        const char* what;
        bool poisonFirst;
    } cases[] = {{"poisoned, then chilled: the poison ends first", true}, {"chilled, then poisoned: the chill ends first", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        game::Zombie& z = *f.z;
        const float own = z.oriSpeed;
        if (c.poisonFirst) z.poisoning(); else z.beCold();
        EXPECT_EQ(tintOf(z, "Zombie_body"), c.poisonFirst ? kGreen : kBlue);
        f.wait(c.poisonFirst ? 1 : 6);
        if (c.poisonFirst) z.beCold(); else z.poisoning();
        EXPECT_EQ(tintOf(z, "Zombie_body"), kTeal);
        EXPECT_FLOAT_EQ(animSpeed(z), own * 0.5f);

        // Poisoned first: the poison ends at 5 s, the chill at 11 s. Chilled first: the chill ends
        // at 10 s, the poison at 11 s.
        f.wait(4.1);
        if (c.poisonFirst) {
            EXPECT_FALSE(z.poison);
            EXPECT_TRUE(z.cold);
            EXPECT_EQ(tintOf(z, "Zombie_body"), kBlue) << "still chilled";
            EXPECT_FLOAT_EQ(animSpeed(z), own * 0.5f) << "still slow";
            f.wait(6);  // 11.1 s
        } else {
            EXPECT_FALSE(z.cold);
            EXPECT_TRUE(z.poison);
            EXPECT_EQ(tintOf(z, "Zombie_body"), kGreen) << "still poisoned";
            EXPECT_FLOAT_EQ(animSpeed(z), own) << "back to its own speed";
            f.wait(1);  // 11.1 s
        }
        EXPECT_FALSE(z.poison);
        EXPECT_FALSE(z.cold);
        EXPECT_EQ(tintOf(z, "Zombie_body"), kWhite);
        EXPECT_FLOAT_EQ(animSpeed(z), own);
        EXPECT_FLOAT_EQ(z.speed, 1.0f) << "the chill's halving of speed is undone";
    }
}

TEST(ZombieCold, RepeatedChillsKeepItSlowWithOneFrozenSoundAndAPauseAfterwardsResumesAtItsOwnSpeed) {
    Fixture f;
    game::Zombie& z = *f.z;
    const float own = z.oriSpeed;
    f.g.clearSounds();
    for (int i = 0; i < 5; ++i) {
        z.beCold();
        f.wait(8);
        EXPECT_TRUE(z.cold);
        EXPECT_FLOAT_EQ(animSpeed(z), own * 0.5f);
        EXPECT_FLOAT_EQ(z.speed, own * 0.5f);
    }
    int frozen = 0;
    for (const std::string& clip : f.g.harness().playedClips()) frozen += clip.find("Sounds/Plants/frozen") != std::string::npos;
    EXPECT_EQ(frozen, 1) << "only the first chill sounds";
    f.wait(2.1);  // 10 s after the last chill
    EXPECT_FALSE(z.cold);
    EXPECT_FLOAT_EQ(animSpeed(z), own);
    EXPECT_FLOAT_EQ(z.speed, 1.0f);

    z.SunPause(1);
    EXPECT_EQ(animSpeed(z), 0.0f);
    f.wait(1.1);
    EXPECT_FLOAT_EQ(animSpeed(z), own) << "the resume is at its own speed, not the chilled one";
}

TEST(ZombieSunPause, AnExpiryDuringAPauseDoesNotEndItAndTheResumeTakesWhatStillRuns) {
    Fixture f;
    game::Zombie& z = *f.z;
    const float own = z.oriSpeed;
    z.poisoning();
    z.beCold();
    f.wait(4);
    z.SunPause(3);  // until 7 s; the poison ends at 5 s
    EXPECT_EQ(animSpeed(z), 0.0f);
    EXPECT_EQ(tintOf(z, "Zombie_body/Head"), kYellow);
    const float x = z.gameObject().position().x;
    f.wait(1.1);
    EXPECT_FALSE(z.poison);
    EXPECT_EQ(animSpeed(z), 0.0f) << "the poison's expiry does not restart it";
    EXPECT_FLOAT_EQ(z.gameObject().position().x, x);
    EXPECT_EQ(tintOf(z, "Zombie_body"), kBlue);
    f.wait(2);  // 7.1 s
    EXPECT_FLOAT_EQ(animSpeed(z), own * 0.5f) << "resumes chilled";
    EXPECT_TRUE(z.sunPause) << "the sun mark stays";

    // Two pauses running: neither the first one's end (9.1 s) nor the chill's (10 s) cuts the
    // second short.
    z.SunPause(2);
    f.wait(1);
    z.SunPause(3);  // until 11.1 s
    f.wait(2.9);    // 11 s
    EXPECT_FALSE(z.cold);
    EXPECT_EQ(animSpeed(z), 0.0f);
    f.wait(0.2);
    EXPECT_FLOAT_EQ(animSpeed(z), own);
}

TEST(ZombieSunPause, TheSunMarkTintsTheHeadPartsButNotTheWornArmour) {
    Fixture f("WornConeZombie");
    game::Zombie& z = *f.z;
    z.SunPause(1);
    f.wait(1.1);
    EXPECT_EQ(tintOf(z, "Zombie_body/Head"), kYellow);
    EXPECT_EQ(tintOf(z, "Zombie_body/Head/Jaw"), kYellow);
    EXPECT_EQ(tintOf(z, "Zombie_body/Head/Cone"), kWhite) << "worn armour keeps its look";
    EXPECT_EQ(tintOf(z, "Zombie_body"), kWhite);

    z.poisoning();
    EXPECT_EQ(tintOf(z, "Zombie_body"), kGreen);
    EXPECT_EQ(tintOf(z, "Zombie_body/Head"), kGreen) << "green all over, head included";
    f.wait(5.1);
    EXPECT_EQ(tintOf(z, "Zombie_body"), kWhite);
    EXPECT_EQ(tintOf(z, "Zombie_body/Head"), kYellow) << "the mark shows again";
    EXPECT_EQ(tintOf(z, "LegBack"), kWhite);
    EXPECT_FLOAT_EQ(z.gameObject().find("LegBack")->getComponent<engine::Sprite>()->color.r, 0.82f)
        << "tints leave the part's own shading alone";
}

TEST(ZombieSpeedUp, OnlyAtOrBelowTheCapAndEachEndsFiveSecondsAfterItBegan) {
    Fixture f;
    game::Zombie& z = *f.z;
    z.oriSpeed = 1.2f;
    z.myAnimator->speed = 1.2f;
    z.speedUp(1.3f);
    EXPECT_FLOAT_EQ(animSpeed(z), 1.56f);
    f.wait(1);
    z.speedUp(1.3f);
    EXPECT_FLOAT_EQ(animSpeed(z), 1.56f) << "above 1.5 a speed-up does nothing";
    f.wait(4.1);
    EXPECT_FLOAT_EQ(animSpeed(z), 1.2f);

    // Two that both took: the first to end leaves the second running.
    z.oriSpeed = 1.0f;
    z.myAnimator->speed = 1.0f;
    z.speedUp(1.3f);
    f.wait(1);
    z.speedUp(1.1f);
    EXPECT_FLOAT_EQ(animSpeed(z), 1.43f);
    f.wait(4.1);
    EXPECT_FLOAT_EQ(animSpeed(z), 1.1f);
    f.wait(1);
    EXPECT_FLOAT_EQ(animSpeed(z), 1.0f);
}

TEST(ZombieEffects, DeathAndFireGiveThePlainLook) {
    Fixture f;
    game::Zombie& z = *f.z;
    z.beCold();
    z.beBurned();
    EXPECT_FALSE(z.cold) << "fire thaws";
    EXPECT_FLOAT_EQ(animSpeed(z), z.oriSpeed);
    EXPECT_FLOAT_EQ(z.speed, 1.0f);
    EXPECT_EQ(z.bloodVolume, 260);

    z.SunPause(5);
    z.die();
    EXPECT_EQ(tintOf(z, "Zombie_body/Head"), kYellow);
    EXPECT_FLOAT_EQ(animSpeed(z), z.oriSpeed) << "the body falls at its own speed";
    EXPECT_EQ(f.g.flowerSuns(), 1) << "a sun-marked zombie drops a flower sun";
}

}  // namespace
