// The walking kinds on the real game: the plain zombie's arm, the flag zombie's stir, the horn
// zombie's blasts, the cone zombie's cone and the newspaper zombie's rage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "anim/animator.h"
#include "core/scene.h"
#include "render/sprite.h"
#include "time/time.h"
#include "waves/zombie_management.h"
#include "zombies/cone_zombie.h"
#include "zombies/held_armour.h"
#include "zombies/normal_zombie.h"
#include "zombies/paper_zombie.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

// A missing part gives a marker text instead of a crash, so a failed comparison names the part
// that was not found.
std::string pictureOf(game::Zombie& z, const std::string& part) {
    engine::GameObject* o = z.gameObject().find(part);
    if (!o || !o->getComponent<engine::Sprite>()) return "<no sprite part " + part + ">";
    return o->getComponent<engine::Sprite>()->picture.path;
}

constexpr const char* kUpperArm = "Zombie_body/Zombie_outerarm_upper";
constexpr const char* kWholeSleeve = "Sprites/Zombies/NormalZombie/Zombie_outerarm_upper";
constexpr const char* kTornSleeve = "Sprites/Zombies/NormalZombie/Zombie_outerarm_upper2";

TEST(PlainZombieArm, TheForearmFallsAt100AndGrowsBackWhenHealedAbove) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2);
    ASSERT_NE(dynamic_cast<game::NormalZombie*>(&z), nullptr) << "the plain zombie's template";
    g.engine().runFrames(1);
    ASSERT_TRUE(z.arm);
    EXPECT_EQ(z.armPic.path, kWholeSleeve) << "the first frame keeps the upper arm's picture";

    // The zombie starts with 270 points: 169 leaves 101, and the single point below leaves exactly
    // 100. Together the two hits pin the threshold as "100 or less".
    z.beAttacked(game::Hit::shot(169));
    EXPECT_TRUE(z.arm->activeSelf()) << "101 left: the arm holds";
    EXPECT_EQ(pictureOf(z, kUpperArm), kWholeSleeve);

    // Cleared between the hits, so the sound checked below must come from the blow that took the
    // arm.
    g.clearSounds();
    z.beAttacked(game::Hit::shot(1));
    EXPECT_EQ(z.bloodVolume, 100);
    EXPECT_FALSE(z.arm->activeSelf());
    EXPECT_TRUE(z.Drops[1]->activeSelf()) << "the falling arm";
    EXPECT_EQ(pictureOf(z, kUpperArm), kTornSleeve);
    EXPECT_TRUE(g.played("Sounds/Zombies/fallhead"));
    EXPECT_TRUE(z.alive);
    EXPECT_TRUE(z.head->activeSelf()) << "only the arm";

    // Healing by 0 goes through the healing code without adding a point, which shows that 100
    // itself is too little. One more point, 101, is enough.
    z.recover(0);
    EXPECT_FALSE(z.arm->activeSelf()) << "healed to 100: still armless";
    z.recover(1);
    EXPECT_EQ(z.bloodVolume, 101);
    EXPECT_TRUE(z.arm->activeSelf()) << "healed above 100";
    EXPECT_EQ(pictureOf(z, kUpperArm), kWholeSleeve);

    // It can lose it again.
    z.beAttacked(game::Hit::shot(50));
    EXPECT_FALSE(z.arm->activeSelf());
    EXPECT_EQ(pictureOf(z, kUpperArm), kTornSleeve);
}

TEST(PlainZombieArm, AKillingBlowTakesTheArmWithTheHead) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2);
    g.engine().runFrames(1);
    // 400 is more than the 270 it has, so a single hit passes the arm's threshold and kills at
    // once. The arm's fall must not be skipped because the zombie is already dying.
    z.beAttacked(game::Hit::shot(400));
    EXPECT_FALSE(z.alive);
    EXPECT_FALSE(z.head->activeSelf());
    EXPECT_FALSE(z.arm->activeSelf());
    EXPECT_EQ(pictureOf(z, kUpperArm), kTornSleeve);
}

// ---- The flag zombie ----

TEST(FlagZombie, ItsRallySpeedsEveryLivingZombieThatIsNotAlreadyFast) {
    ZombieGame g;
    game::Zombie& flag = g.spawn(0, "FlagZombie");
    std::vector<game::Zombie*> others{&g.spawn(1), &g.spawn(2, "ConeZombie"), &g.spawn(3)};
    game::Zombie& fast = g.spawn(4);
    game::Zombie& dying = g.spawn(2);
    g.engine().runFrames(1);
    fast.myAnimator->speed = 1.6f;  // already running above 1.5
    // Read from the engine's clock after the first frame, so the rally's due time is kept as an
    // absolute moment and the later waits can be worked out from it.
    const double rallyAt = g.engine().time().time() + game::FlagZombie::kStirDelay;

    g.run("wait 2.9");
    // Killed just 0.1 s before the rally so that its body is still in the scene when the rally
    // runs. Killed much earlier, it might be gone and its animator could not be read below.
    dying.die();  // still falling when the rally comes
    // The rally multiplies whatever speed a zombie has, so each one's speed is kept and compared
    // with 1.3 times itself, not with a fixed number.
    std::vector<float> before;
    for (game::Zombie* z : others) before.push_back(z->myAnimator->speed);
    const float flagBefore = flag.myAnimator->speed;
    const float dyingBefore = dying.myAnimator->speed;
    ASSERT_FALSE(g.played(game::FlagZombie::kStirSound)) << "no rally before 3 s";

    // Waits for whatever is left until 0.1 s past the due time, measured from the clock, so
    // rounding in the earlier wait does not matter. With the rally due at 3.1 and the clock at
    // 3.0, it waits 0.2 s.
    g.run("wait " + std::to_string(rallyAt + 0.1 - g.engine().time().time()));
    EXPECT_TRUE(g.played(game::FlagZombie::kStirSound));
    EXPECT_FLOAT_EQ(flag.myAnimator->speed, flagBefore * 1.3f) << "the flag zombie rallies itself too";
    for (size_t i = 0; i < others.size(); ++i) EXPECT_FLOAT_EQ(others[i]->myAnimator->speed, before[i] * 1.3f) << i;
    EXPECT_FLOAT_EQ(fast.myAnimator->speed, 1.6f) << "a zombie above 1.5 is not sped";
    EXPECT_FLOAT_EQ(dying.myAnimator->speed, dyingBefore) << "the dying are not rallied";
}

// ---- The horn zombie ----

std::vector<std::string> childNamesFrom(const engine::GameObject& parent, size_t first) {
    // New children are added at the end of the list, so starting at the count taken beforehand
    // gives just the ones that came since, in order of arrival.
    std::vector<std::string> names;
    for (size_t i = first; i < parent.children().size(); ++i) names.push_back(parent.children()[i]->name());
    return names;
}

// Builds the expected arrivals from the number of plain zombies. With n = 2 that is two plain, no
// bucket and three cones; with n = 3 it is three plain, one bucket and two cones.
std::vector<std::string> hornCall(int n) {
    std::vector<std::string> call;
    for (int i = 0; i < n; ++i) call.push_back("NormZombie(Clone)");
    for (int i = 0; i < n - 2; ++i) call.push_back("BucketZombie(Clone)");
    for (int i = 0; i < 5 - n; ++i) call.push_back("ConeZombie(Clone)");
    return call;
}

TEST(HornZombie, ItBlastsAt3sThenEvery30sAndEachBlastCallsFiveZombiesAtTheHornsSoundEvent) {
    ZombieGame g;
    game::Zombie& horn = g.spawn(2, "HornZombie");
    engine::GameObject& lawn = *g.scene().find("Zombie Management");
    g.engine().runFrames(1);
    const double arrived = g.engine().time().time();
    // Each wait is measured against the clock, so frame rounding does not add up over the 100
    // seconds of this test. The time given must lie ahead of the clock.
    auto waitUntil = [&](double t) { g.run("wait " + std::to_string(t - g.engine().time().time())); };

    // The first blast comes 3 s after arrival and the others 30 s apart. Looking 0.1 s before and
    // after each moment shows both that it is not early and that it is not late.
    for (double blast : {3.0, 33.0, 63.0, 93.0}) {
        SCOPED_TRACE(blast);
        const size_t before = lawn.children().size();
        waitUntil(arrived + blast - 0.1);
        EXPECT_FALSE(horn.myAnimator->getBool("Blow")) << "not yet";
        waitUntil(arrived + blast + 0.1);
        EXPECT_TRUE(horn.myAnimator->getBool("Blow")) << "the horn is raised";
        EXPECT_EQ(lawn.children().size(), before) << "the zombies come with the blast, not with the raise";

        g.clearSounds();
        waitUntil(arrived + blast + 1.6);  // the sound event, 1.2 s into the clip at up to 1.3 times speed
        EXPECT_TRUE(g.played(game::HornZombie::kHornSound));
        EXPECT_FALSE(horn.myAnimator->getBool("Blow"));
        std::vector<std::string> called = childNamesFrom(lawn, before);
        // The number of plain zombies may vary, so it is counted first and the whole list is then
        // compared with what that number calls for, order included. hornCall would accept other
        // numbers, hence the separate check for 2 or 3.
        const int plain = static_cast<int>(std::count(called.begin(), called.end(), "NormZombie(Clone)"));
        EXPECT_EQ(called, hornCall(plain)) << "plain, then buckets, then cones";
        EXPECT_TRUE(plain == 2 || plain == 3) << plain;

        // Clear the lawn and send the horn zombie back, so the next blast finds it walking.
        for (size_t i = before; i < lawn.children().size(); ++i) g.scene().destroy(lawn.children()[i]);
        engine::Vec3 p = horn.gameObject().position();
        // Only x is reset, so the horn zombie stays in its row. Left to walk for 30 s between
        // blasts, it would move far down the lawn.
        horn.gameObject().setPosition({6, p.y, p.z});
        // The destroyed zombies are given a frame to leave the child list before it is counted
        // again. The assert stops the test if the lawn is not back to its earlier size.
        g.engine().runFrames(1);
        ASSERT_EQ(lawn.children().size(), before);
    }
    const size_t after = lawn.children().size();
    // The last blast was at 93 s and the next would be due at 123 s, so at 100 s the horn must be
    // down and no new zombie may have come.
    waitUntil(arrived + 100);
    EXPECT_FALSE(horn.myAnimator->getBool("Blow")) << "no blast between 93 s and 100 s";
    EXPECT_EQ(lawn.children().size(), after);
}

// ---- The cone zombie ----

TEST(ConeZombie, OneHitChangesTheConeByAsMuchAsItEarned) {
    struct Case {
        const char* what;
        // The start and the damage are picked so the result lands on a threshold or clear of one:
        // 450 and 300 change the picture, 150 drops the cone and 100 takes the arm, while 550 and
        // 250 change nothing.
        int from, hurt;
        const char* picture;  // the cone's picture while it is on
        bool coneOn, armOn;
    } cases[] = {
        {"600 to 550: still whole", 600, 50, "Sprites/Zombies/ConeZombie/Zombie_cone1", true, true},
        {"600 to 450: the first crack", 600, 150, "Sprites/Zombies/ConeZombie/Zombie_cone2", true, true},
        {"600 to 300: straight to the last crack", 600, 300, "Sprites/Zombies/ConeZombie/Zombie_cone3", true, true},
        {"600 to 150: the cone falls", 600, 450, nullptr, false, true},
        {"600 to 100: the cone and the arm in the same hit", 600, 500, nullptr, false, false},
        {"300 to 250: no change at the last crack", 300, 50, "Sprites/Zombies/ConeZombie/Zombie_cone1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZombieGame g;
        auto& z = dynamic_cast<game::ConeZombie&>(g.spawn(2, "ConeZombie"));
        g.engine().runFrames(1);
        EXPECT_EQ(z.bloodVolumeMax, 640);
        // Writing the field directly skips the hit code, so the cone keeps its whole picture. That
        // is why 300 to 250 still shows the first picture: the change comes from a hit that
        // crosses a crack, not from the points alone.
        z.bloodVolume = c.from;
        z.beAttacked(game::Hit::shot(c.hurt));
        EXPECT_EQ(z.bloodVolume, c.from - c.hurt);
        EXPECT_EQ(z.cone->activeSelf(), c.coneOn);
        // The table holds null where the cone has fallen, and there is then no picture to compare.
        if (c.picture) {
            EXPECT_EQ(pictureOf(z, "Zombie_body/Head/Zombie_cone"), c.picture);
        }
        EXPECT_EQ(z.arm->activeSelf(), c.armOn);
        EXPECT_EQ(pictureOf(z, kUpperArm), c.armOn ? kWholeSleeve : kTornSleeve);
        EXPECT_TRUE(z.alive);
    }
}

TEST(ConeZombie, HitsSoundOfTheConeUntilItFallsAndTheArmDoesNotGrowBack) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2, "ConeZombie");
    g.engine().runFrames(1);
    g.clearSounds();
    z.playAudioOfBeingAttacked();
    EXPECT_TRUE(g.played("Sounds/Zombies/conehit1"));
    // Leaves exactly 150 of the 640 points, where the cone falls, while the arm is still on. The
    // sounds are cleared afterwards so that the fall's own noise is not taken for the hit's.
    z.beAttacked(game::Hit::shot(640 - 150));
    g.clearSounds();
    z.playAudioOfBeingAttacked();
    EXPECT_TRUE(g.played("Sounds/Zombies/bodyhit2")) << "a cone that has fallen sounds like a body";

    // 150 - 60 = 90 is below the arm's threshold of 100. The healing then brings it to 490, far
    // above it, where a plain zombie would have its arm back.
    z.beAttacked(game::Hit::shot(60));
    ASSERT_FALSE(z.arm->activeSelf());
    z.recover(400);
    EXPECT_EQ(z.bloodVolume, 490);
    EXPECT_FALSE(z.arm->activeSelf()) << "a healed cone zombie stays armless";
}

// ---- The newspaper zombie ----

TEST(PaperZombie, LosingThePaperEnragesIt) {
    ZombieGame g;
    auto& z = dynamic_cast<game::PaperZombie&>(g.spawn(2, "PaperZombie"));
    g.engine().runFrames(1);
    ASSERT_TRUE(z.shield2);
    // The paper is an object of its own with its own hit points, so the shots go to it and not to
    // the zombie. The zombie's 270 points checked near the end rely on this.
    auto* paper = z.shield2->getComponent<game::Paper>();
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(z.shield2->tag(), "ZombieShield2");
    const float calm = z.myAnimator->speed;

    paper->beAttacked(game::Hit::shot(100));
    g.run("wait 1");
    EXPECT_TRUE(z.paper->activeSelf()) << "a torn paper is still read";
    EXPECT_FLOAT_EQ(z.myAnimator->speed, calm);

    g.clearSounds();
    // The second 100 uses up the paper, where the first left it in hand. The "Drop" flag is set
    // within the hit itself, but the paper disappears later, from an event in the clip, hence the
    // wait before looking.
    paper->beAttacked(game::Hit::shot(100));
    EXPECT_TRUE(z.myAnimator->getBool("Drop"));
    g.run("wait 0.3");
    EXPECT_FALSE(z.paper->activeSelf()) << "the drop clip's lostPaper";
    g.run("wait 1.5");
    EXPECT_TRUE(g.played("Sounds/Zombies/newspaper_rarrgh")) << "annoy: its own cry";
    EXPECT_FLOAT_EQ(z.speed, 1.6f);
    EXPECT_FLOAT_EQ(z.myAnimator->speed, 1.6f);
    EXPECT_EQ(z.bloodVolume, 270) << "the paper's damage never reached the zombie";

    // And it runs: the enraged walk at 1.6 times the plain pace.
    const float x0 = z.gameObject().position().x;
    g.run("wait 2");
    // Distance over the two seconds gives the pace: 0.2 * 1.6 = 0.32 a second, so about 0.64 in
    // all. The subtraction is start minus end because x falls as it walks.
    EXPECT_NEAR((x0 - z.gameObject().position().x) / 2, 0.2f * 1.6f, 0.01f);
    EXPECT_EQ(g.state(z), "walking");

    // A chill slows the rage for a while; when it ends, the rage is still there.
    z.beCold();
    EXPECT_FLOAT_EQ(z.myAnimator->speed, 0.8f) << "half the angry pace";
    // Longer than the chill's 10 s, so it has ended by the time the speed is read again.
    g.run("wait 10.5");
    EXPECT_FALSE(z.cold);
    EXPECT_FLOAT_EQ(z.myAnimator->speed, 1.6f);
}

}  // namespace
