// Held armour under fire, on the real game headless: a shot that meets the armour hurts the armour
// and not the zombie behind it; the armour flashes its own parts, alternates its hit sounds and is
// removed at 0, after which shots reach the zombie.
#include <gtest/gtest.h>

#include "projectiles/shot_game.h"
#include "render/sprite.h"

namespace {

using game::Shield2;
using game::StraightBullet;
using shottest::ShotGame;

float highlightOf(engine::GameObject& o, const std::string& part) {
    return o.find(part)->getComponent<engine::Sprite>()->material.getFloat("_HighLight", 1);
}

TEST(HeldArmour, TakesTheShotInsteadOfTheZombieBehindIt) {
    ShotGame s;
    auto& z = s.zombie(2, 2, "ShieldZombie");
    Shield2& armour = s.shieldOf(z);
    const int zombieBefore = z.bloodVolume;
    s.shot("Prefabs/Bullets/Pea", 2, 0).initialize(2);
    s.seconds(0.45);  // reaches the armour 0.35 before the zombie; 0.05 s later the flash is at its height
    EXPECT_EQ(armour.bloodVolume, 80);
    EXPECT_EQ(z.bloodVolume, zombieBefore) << "the burst shot goes no further";
    EXPECT_GT(highlightOf(armour.gameObject(), "Board"), 1.2f);
    EXPECT_EQ(highlightOf(armour.gameObject(), "Shadow"), 1.0f) << "a shadow never flashes";
    EXPECT_EQ(highlightOf(z.gameObject(), "Body"), 1.0f) << "the zombie was not hit";
    EXPECT_TRUE(s.played("Sounds/Zombies/bodyhit1"));
    EXPECT_FALSE(s.played("Sounds/Zombies/bodyhit2"));

    s.shot("Prefabs/Bullets/Pea", 2, 0).initialize(2);
    s.seconds(0.6);
    EXPECT_EQ(armour.bloodVolume, 60);
    EXPECT_TRUE(s.played("Sounds/Zombies/bodyhit2")) << "hit sounds alternate";
}

TEST(HeldArmour, IsRemovedAtZeroAndLaterShotsReachTheZombie) {
    ShotGame s;
    auto& z = s.zombie(2, 2, "ShieldZombie");
    const int zombieBefore = z.bloodVolume;
    s.shieldOf(z).bloodVolume = 30;
    s.shot("Prefabs/Bullets/Pea", 2, 0).initialize(2, 30);  // exactly its points
    s.seconds(0.6);
    EXPECT_FALSE(z.shield2) << "removed; the zombie's reference reads empty";
    EXPECT_EQ(z.bloodVolume, zombieBefore);

    s.shot("Prefabs/Bullets/Pea", 2, 0).initialize(2);
    s.seconds(0.7);
    EXPECT_EQ(z.bloodVolume, zombieBefore - 20);
}

TEST(HeldArmour, TakesItsZombiesRowAndTheSunTint) {
    ShotGame s;
    auto& z = s.zombie(4, 3, "ShieldZombie");
    Shield2& armour = s.shieldOf(z);
    EXPECT_EQ(armour.pos_row, 4);
    ASSERT_EQ(armour.spriteRenderers.size(), 1u) << "the board, not the shadow";
    armour.SunPause();
    EXPECT_TRUE(armour.sunPause);
    EXPECT_EQ(armour.spriteRenderers[0]->color, (engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(armour.gameObject().find("Shadow")->getComponent<engine::Sprite>()->color, (engine::Color{1, 1, 1, 1}));
}

TEST(HeldArmour, AZombiesShotPassesThroughIt) {
    ShotGame s;
    auto& z = s.zombie(2, 2, "ShieldZombie");
    StraightBullet& shot = s.shot("Prefabs/Bullets/Pea", 2, 0);
    shot.initialize(2, 4.0f, 0.0f, "zombie");
    s.seconds(0.7);
    EXPECT_EQ(s.shieldOf(z).bloodVolume, 100);
    EXPECT_FALSE(shot.boomState);
}

}  // namespace
