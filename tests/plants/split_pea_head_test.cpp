// The split pea head in the game: its sensor sees behind it, and its rear snout hits what is there.
#include "plants/split_pea_head.h"

#include <gtest/gtest.h>

#include "core/game_object.h"
#include "lawn/plant.h"
#include "plants/pea_game.h"
#include "zombies/zombie.h"

namespace {

TEST(SplitPeaHead, AZombieBehindItIsSeenAndHitByTheRearShot) {
    peatest::PeaGame g;
    g.run("card PeaRoot\ncell 2 5\ncard SplitPeaHead\ncell 2 5\nwait 0.1");
    ASSERT_EQ(g.heads(2, 5)[0], "SplitPeaHead");
    const float x = g.root(2, 5)->gameObject().position().x;
    game::Zombie& behind = g.spawnAt(2, x - 1.5f);  // it has walked past, toward the house
    behind.bloodVolume = 5000;
    g.watch(3);
    int back = 0, front = 0;
    for (const peatest::Shot& s : g.shots) (s.speedX < 0 ? back : front) += 1;
    EXPECT_GT(back, 0) << "the rear snout fires left";
    EXPECT_NEAR(back, front, 1) << "one each way per attack";
    EXPECT_LT(behind.bloodVolume, 5000) << "and hits";
}

}  // namespace
