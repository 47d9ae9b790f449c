// The pole vaulter on the real game: it vaults the first plant its sensor meets and only that one,
// never eats while it holds the pole, passes unhurt through hits and crushing in the air though a
// blast still takes it, and loses and regrows its arm at its own threshold.
#include <gtest/gtest.h>

#include "anim/animator.h"
#include "lawn/plant.h"
#include "render/sprite.h"
#include "zombies/pole_zombie.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::highlightOf;
using zombietest::ZombieGame;

// A pointer cast gives null on a mismatch, which is turned into an exception here, so a wrong
// template ends the test at once instead of leading to a null dereference.
game::PoleZombie& poleZombie(game::Zombie& z) {
    auto* p = dynamic_cast<game::PoleZombie*>(&z);
    if (!p) throw std::runtime_error("not a pole zombie");
    return *p;
}

std::string upperArmPicture(game::Zombie& z) {
    return z.gameObject().find(game::PoleZombie::kUpperArm)->getComponent<engine::Sprite>()->picture.path;
}

TEST(PoleZombie, VaultsOverTheFirstPlantOnlyAndEatsTheNext) {
    ZombieGame g;
    game::Plant& first = g.place(2, 6, "WallNut");
    game::Plant& second = g.place(2, 2, "WallNut");
    const float firstX = first.gameObject().position().x;
    // Zombies walk towards smaller x, so starting 1.5 to the right of column 6 it meets that nut
    // first and the one in column 2 later.
    game::PoleZombie& z = poleZombie(g.spawnAt(2, firstX + 1.5f, "PoleZombie"));
    g.clearSounds();
    g.run("wait 1.5");
    EXPECT_TRUE(z.myAnimator->getBool("Jump")) << "its sensor met the plant: it is in the air";
    EXPECT_FALSE(z.det->activeSelf()) << "the sensor is gone: no second vault";
    EXPECT_TRUE(g.played("Sounds/Zombies/pole"));
    g.run("wait 1.5");
    EXPECT_FALSE(z.myAnimator->getBool("Jump"));
    EXPECT_FALSE(z.holdsPole());
    // The same as being more than 0.55 to the left of the plant's x: with the plant at 3, the
    // zombie must be below 2.45.
    EXPECT_LT(z.gameObject().position().x + 0.2f, firstX - 0.35f) << "it landed clear of the plant";
    EXPECT_EQ(first.bloodVolume, 4000) << "the vaulted plant is never bitten";
    EXPECT_EQ(g.state(z), "walking");

    // On foot it walks to the next plant and eats it, as any zombie does.
    const float secondX = second.gameObject().position().x;
    // The wait is the distance left over the walking pace, 0.2 times its own speed, plus a second
    // for bites to land. A gap of 2 at speed 1 gives 2 / 0.2 + 1 = 11 s.
    g.run("wait " + std::to_string((z.gameObject().position().x - secondX) / (0.2f * z.oriSpeed) + 1));
    EXPECT_EQ(g.state(z), "eating");
    EXPECT_EQ(z.plant.get(), &second);
    EXPECT_LT(second.bloodVolume, 4000);
    EXPECT_EQ(first.bloodVolume, 4000);
}

TEST(PoleZombie, WithThePoleInHandAPlantWithinReachIsNeverEaten) {
    struct Case {
        const char* what;
        bool sensorOn;
    } cases[] = {{"the sensor makes it vault instead", true}, {"without its sensor it walks through", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZombieGame g;
        game::Plant& nut = g.place(2, 4, "WallNut");
        game::PoleZombie& z = poleZombie(g.spawnAt(2, nut.gameObject().position().x + 0.2f, "PoleZombie"));
        // Switched off before a frame has run, so the sensor has no chance to meet the nut that is
        // already 0.2 away. The zombie then keeps its pole to the end.
        if (!c.sensorOn) z.det->setActive(false);
        g.run("wait 0.3");
        EXPECT_FALSE(z.myAnimator->getBool("Attack"));
        EXPECT_EQ(z.myAnimator->getBool("Jump"), c.sensorOn);
        g.run("wait 2");
        EXPECT_EQ(nut.bloodVolume, 4000);
        EXPECT_EQ(g.state(z), "walking");
        EXPECT_EQ(z.holdsPole(), !c.sensorOn);
    }
}

TEST(PoleZombie, InTheAirHitsAndCrushingPassItByButABlastStillKills) {
    ZombieGame g;
    game::PoleZombie& z = poleZombie(g.spawn(2, "PoleZombie"));
    g.engine().runFrames(1);
    // Calling the jump directly puts it in the air with no plant needed. The assert stops the test
    // if that fails, since the checks below mean nothing on the ground.
    z.jump();
    ASSERT_TRUE(z.vaulting());
    const int full = z.bloodVolume;
    z.beAttacked(game::Hit::shot(200));
    z.beSquashed();
    g.engine().runFrames(2);
    EXPECT_EQ(z.bloodVolume, full);
    EXPECT_TRUE(z.alive);
    // highlightOf gives 1 when the material holds no "_HighLight" value, so an untouched material
    // also passes as not flashing.
    EXPECT_FLOAT_EQ(highlightOf(z, "Zombie_body"), 1.0f) << "no flash either";
    EXPECT_TRUE(z.arm->activeSelf());

    // The zombie may be destroyed in the frame after the blast, so from there its Ref is asked and
    // z is left alone.
    engine::Ref<engine::GameObject> body(z.gameObject());
    z.BeBoomed();
    EXPECT_EQ(g.deaths(), 1);
    g.engine().runFrames(1);
    EXPECT_FALSE(body);
}

TEST(PoleZombie, ItsArmFallsAtHalfItsHitPointsAndGrowsBackAbove100) {
    ZombieGame g;
    game::PoleZombie& z = poleZombie(g.spawn(2, "PoleZombie"));
    g.engine().runFrames(1);
    EXPECT_EQ(z.crack, z.bloodVolumeMax / 2);
    const std::string whole = upperArmPicture(z);
    // Sized to leave exactly crack + 1 points, so the next single point lands on the crack itself
    // and shows that the threshold is inclusive. With 500 points and a crack of 250, the shot is
    // 249 and leaves 251.
    z.beAttacked(game::Hit::shot(z.bloodVolume - z.crack - 1));
    EXPECT_TRUE(z.arm->activeSelf()) << "one point above the crack";
    z.beAttacked(game::Hit::shot(1));
    EXPECT_FALSE(z.arm->activeSelf());
    EXPECT_EQ(upperArmPicture(z), game::PoleZombie::kTornUpperArm);

    // Healing starts at exactly the crack and ends 50 above it. The sleeve is compared with the
    // picture saved before the first hit, so the regrown arm must match what this zombie wore.
    z.recover(50);
    EXPECT_TRUE(z.arm->activeSelf());
    EXPECT_EQ(upperArmPicture(z), whole);
}

}  // namespace
