// Lawn mowers in the real fight: the run, the row, the boss rule and the line where they leave.
#include <gtest/gtest.h>

#include "core/scene.h"
#include "level_play/lawn_mower.h"
#include "zombies/zombie_game.h"

namespace {

// Finds the mower by its row field, not by its place among the children, so the tests don't depend
// on child order. It throws when no child has that row, so a caller never has to check the
// reference it gets.
game::LawnMower& mowerOf(zombietest::ZombieGame& g, int row) {
    for (engine::GameObject* m : g.scene().find("Mowers")->children())
        if (auto* mower = m->getComponent<game::LawnMower>(); mower && mower->row == row) return *mower;
    throw std::runtime_error("no mower in row " + std::to_string(row));
}

TEST(LawnMower, RunsAtTheFirstZombieOfItsRowAndKeepsKillingInItsRowUntilItLeaves) {
    zombietest::ZombieGame g;
    game::LawnMower& mower = mowerOf(g, 2);
    // The handle is taken while the mower still exists. Once the mower has left and been
    // destroyed, the plain reference can't be used, but the handle can still be asked and then
    // reads false.
    engine::Ref<game::LawnMower> handle(&mower);
    const float x0 = mower.gameObject().position().x;

    // A zombie standing at row 2's mower but counted in row 1 is not its business.
    game::Zombie& stranger = g.spawnAt(2, x0 + 4);
    g.run("wait 0");
    // Row and place now disagree: the zombie stands on row 2's line but counts as row 1. Neither
    // mower may start, row 2's because of the row and row 1's because of the place.
    stranger.pos_row = 1;
    stranger.gameObject().setPosition({x0 + 0.2f, stranger.gameObject().position().y, 0});
    g.run("wait 0.2");
    EXPECT_TRUE(mower.idle);
    EXPECT_TRUE(mowerOf(g, 1).idle);
    EXPECT_TRUE(stranger.alive);
    // Removed so that the checks below see only the zombies spawned from here on.
    g.scene().destroy(&stranger.gameObject());

    game::Zombie& first = g.spawnAt(2, x0 + 0.2f);
    g.run("wait 0.1");
    EXPECT_FALSE(first.alive);
    EXPECT_FALSE(mower.idle);
    EXPECT_TRUE(g.played("Sounds/UI/lawnmower"));

    // Three units ahead, out of reach when the run began, so only a mower that goes on killing
    // while it moves can get this one.
    game::Zombie& second = g.spawnAt(2, x0 + 3);
    game::Zombie& otherRow = g.spawnAt(1, x0 + 3);
    g.run("wait 1");
    EXPECT_GT(mower.gameObject().position().x, x0 + 3) << "the run carries it along the row";
    EXPECT_FALSE(second.alive) << "a mower that already ran still kills in its row";
    EXPECT_TRUE(otherRow.alive);
    EXPECT_TRUE(mowerOf(g, 1).idle);

    g.run("wait 3");
    EXPECT_FALSE(handle) << "gone at the line where projectiles vanish";
}

TEST(LawnMower, AZombieOfMoreThan9999MaxHitPointsLoses1800InsteadOfDying) {
    struct Case { int max; bool dies; };
    for (Case c : {Case{9999, true}, Case{10000, false}, Case{30000, false}}) {
        SCOPED_TRACE(c.max);
        zombietest::ZombieGame g;
        const float x0 = mowerOf(g, 2).gameObject().position().x;
        game::Zombie& z = g.spawnAt(2, x0 + 0.2f);
        // Both values are set so that the zombie starts at full health and the remainder is known:
        // 10000 leaves 8200 and 30000 leaves 28200. The remainder is compared exactly, so a second
        // hit within the 0.1 s wait would fail the test.
        z.bloodVolumeMax = z.bloodVolume = c.max;
        g.run("wait 0.1");
        EXPECT_EQ(!z.alive, c.dies);
        if (!c.dies) {
            EXPECT_EQ(z.bloodVolume, c.max - 1800);
        }
    }
}

}  // namespace
