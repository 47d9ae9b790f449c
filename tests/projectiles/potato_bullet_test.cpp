// The potato lump: it keeps going for 0.05 s after its first hit and hurts everything it touches
// in that time; then it stops.
#include "projectiles/potato_bullet.h"

#include <gtest/gtest.h>

#include "projectiles/shot_game.h"
#include "render/sprite.h"

namespace {

using game::PotatoBullet;
using shottest::ShotGame;

TEST(PotatoBullet, HurtsEveryTargetItTouchesWithinAShortMomentOfItsFirstHit) {
    ShotGame s;
    // Zombies' colliders are 0.45 wide: the second one starts 0.1 past the first's front (reached
    // 0.025 s after the first hit at 4 a second), the third 0.6 past it, well beyond 0.05 s of flight.
    auto& first = s.zombie(2, 2);
    auto& second = s.zombie(2, 2.1f);
    auto& far = s.zombie(2, 2.6f);
    const int full = first.bloodVolume;
    PotatoBullet& potato = s.shot<PotatoBullet>("Prefabs/Bullets/PotatoBullet", 2, 0);
    engine::Ref<engine::GameObject> o(&potato.gameObject());
    potato.initialize(2, 4.0f, 0.0f);
    s.seconds(0.55);
    EXPECT_EQ(first.bloodVolume, full - potato.hurt);
    EXPECT_EQ(second.bloodVolume, full - potato.hurt);
    EXPECT_EQ(far.bloodVolume, full) << "stopped before it";
    EXPECT_TRUE(potato.boomState);
    EXPECT_FALSE(potato.potato->enabled()) << "the lump is gone at the first hit";
    EXPECT_TRUE(s.played("Sounds/Bullets/potatohit"));
    s.seconds(0.4);
    EXPECT_FALSE(o);
}

TEST(PotatoBullet, HurtsHeldArmourAndAZombieJustBehindIt) {
    ShotGame s;
    auto& holder = s.zombie(2, 2, "ShieldZombie");
    auto& behind = s.zombie(2, 1.9f);  // its front 0.1 past the armour's
    const int full = behind.bloodVolume;
    PotatoBullet& potato = s.shot<PotatoBullet>("Prefabs/Bullets/PotatoBullet", 2, 0);
    potato.initialize(2, 4.0f, 0.0f);
    const int hurt = potato.hurt;
    s.seconds(0.8);
    EXPECT_EQ(s.shieldOf(holder).bloodVolume, 100 - hurt);
    EXPECT_EQ(behind.bloodVolume, full - hurt);
}

}  // namespace
