// The chomper roots in the real game: which head takes the hits and the gardener's cut on each root,
// and the heads an upgrade hands on.
#include "plants/chomper_roots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "plants/sunflower_head.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

TEST(ChomperRoots, HitsAndCutsTakeTheHeadsInTheRootsOrderThenTheRoot) {
    struct Case {
        const char* root;
        std::vector<int> order;  // sockets, first to take a hit
    } cases[] = {
        {"ChomperRoot", {0}},
        {"ChomperRoot1", {1, 0}},
        {"ChomperRoot2", {1, 3, 0}},
    };
    const char* kinds[] = {"ChomperHead", "PeaHead", "SunFlowerHead"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        ZombieGame g;
        game::Plant& root = g.place(2, 3, c.root);
        const int rootBlood = root.bloodVolume;
        // Planted in reverse, so that the order of planting is not the order of the hits.
        for (size_t i = c.order.size(); i-- > 0;) root.socket(c.order[i])->plant(kinds[i], false, root.row);
        g.harness().frames(1);

        for (size_t i = 0; i < c.order.size(); ++i) {
            game::Head* first = root.socket(c.order[i])->head();
            ASSERT_NE(first, nullptr);
            const int before = first->bloodVolume;
            EXPECT_EQ(root.beAttacked(game::Hit::bite(7)), rootBlood);
            EXPECT_EQ(first->bloodVolume, before - 7) << "socket " << c.order[i] << " takes the hit";
            EXPECT_EQ(root.beCut(), kinds[i]);
            g.harness().frames(1);
        }
        EXPECT_EQ(root.beAttacked(game::Hit::bite(7)), rootBlood - 7) << "no head left: the root is bitten";
        EXPECT_EQ(root.beCut(), "");
        g.harness().frames(1);
        EXPECT_EQ(g.root(2, 3), nullptr) << "the last cut takes the root";
    }
}

// Quarters of a ChomperRoot2 never fill a socket outside the three it defends with.
TEST(ChomperRoots, EveryQuarterOfTheLargestRootPlantsIntoASocketOfItsOrder) {
    ZombieGame g;
    game::Plant& root = g.place(2, 3, "ChomperRoot2");
    for (int quarter = 0; quarter < 4; ++quarter) root.plantHead(quarter, true, "PeaHead");
    g.harness().frames(1);
    EXPECT_EQ(g.heads(2, 3), (std::vector<std::string>{"PeaHead", "PeaHead", "PeaHead", "PeaHead"}))
        << "three heads fill the three sockets; the fourth finds none free";
    int heads = 0;
    for (int s : {0, 1, 3}) heads += root.filledSocket(s) != nullptr;
    EXPECT_EQ(heads, 3);
    for (int i = 0; i < 3; ++i) root.beCut();
    g.harness().frames(1);
    EXPECT_EQ(g.heads(2, 3), (std::vector<std::string>{"", "", "", ""})) << "three cuts take every head";
}

TEST(ChomperRoots, UpgradingHandsTheHeadsOnIntoTheSocketsOfTheTable) {
    ZombieGame g;
    g.setSun(2000);
    game::Plant& first = g.place(2, 3, "ChomperRoot");
    first.socket(0)->plant("SunFlowerHead", true, first.row);  // as from a card: the combined form
    g.harness().frames(1);
    ASSERT_EQ(g.heads(2, 3)[0], "SunFlowerHead_ChomperRoot");
    g.run("card ChomperRoot\ncell 2 3\nwait 0.05");
    ASSERT_EQ(g.rootName(2, 3), "ChomperRoot1");
    EXPECT_EQ(g.heads(2, 3), (std::vector<std::string>{"SunFlowerHead", "", "SunFlowerHead", ""})) << "socket 0, by kind";
    auto recombined = [&](int socket) {
        game::HeadGrid* s = g.root(2, 3)->filledSocket(socket);
        return s && s->nowHead->getComponent<game::SunFlowerHead_ChomperRoot>() != nullptr;
    };
    EXPECT_TRUE(recombined(0)) << "and in its combined form again";

    // Socket 1 of the once-upgraded root gets a purple head: it must come through the upgrade too.
    game::Plant* once = g.root(2, 3);
    once->socket(1)->handOverPurple("SnowPeaHead1");
    g.harness().frames(1);
    ASSERT_EQ(g.heads(2, 3)[1], "SnowPeaHead11");
    g.run("card ChomperRoot\ncell 2 3\nwait 0.05");
    ASSERT_EQ(g.rootName(2, 3), "ChomperRoot2");
    const std::vector<std::string> heads = g.heads(2, 3);
    EXPECT_EQ(heads[0], "SunFlowerHead") << "socket 0 of the old root into socket 0";
    EXPECT_TRUE(recombined(0));
    EXPECT_EQ(heads[3], "SnowPeaHead11") << "socket 1 into socket 3, still purple";
    EXPECT_EQ(heads[1], "");
    EXPECT_TRUE(g.harness().session().ips.empty()) << "the shared list is emptied";
}

}  // namespace
