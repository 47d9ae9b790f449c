// The walking kinds on the real game: the plain zombie's arm, the flag zombie's stir, the horn
// zombie's blasts, the cone zombie's cone and the newspaper zombie's rage.
#include <gtest/gtest.h>

#include "core/scene.h"
#include "render/sprite.h"
#include "zombies/normal_zombie.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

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

    z.beAttacked(169);
    EXPECT_TRUE(z.arm->activeSelf()) << "101 left: the arm holds";
    EXPECT_EQ(pictureOf(z, kUpperArm), kWholeSleeve);

    g.clearSounds();
    z.beAttacked(1);
    EXPECT_EQ(z.bloodVolume, 100);
    EXPECT_FALSE(z.arm->activeSelf());
    EXPECT_TRUE(z.Drops[1]->activeSelf()) << "the falling arm";
    EXPECT_EQ(pictureOf(z, kUpperArm), kTornSleeve);
    EXPECT_TRUE(g.played("Sounds/Zombies/fallhead"));
    EXPECT_TRUE(z.alive);
    EXPECT_TRUE(z.head->activeSelf()) << "only the arm";

    z.recover(0);
    EXPECT_FALSE(z.arm->activeSelf()) << "healed to 100: still armless";
    z.recover(1);
    EXPECT_EQ(z.bloodVolume, 101);
    EXPECT_TRUE(z.arm->activeSelf()) << "healed above 100";
    EXPECT_EQ(pictureOf(z, kUpperArm), kWholeSleeve);

    // It can lose it again.
    z.beAttacked(50);
    EXPECT_FALSE(z.arm->activeSelf());
    EXPECT_EQ(pictureOf(z, kUpperArm), kTornSleeve);
}

TEST(PlainZombieArm, AKillingBlowTakesTheArmWithTheHead) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2);
    g.engine().runFrames(1);
    z.beAttacked(400);
    EXPECT_FALSE(z.alive);
    EXPECT_FALSE(z.head->activeSelf());
    EXPECT_FALSE(z.arm->activeSelf());
    EXPECT_EQ(pictureOf(z, kUpperArm), kTornSleeve);
}

}  // namespace
