// The snow pea heads: the plain one shoots snow peas; the purple one, grafted by pressing its card
// on a plain one, shoots three kinds in a random order each attack, with a snow arrow after the
// order "012" only.
#include "plants/snow_pea_head.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game_object.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "plants/pea_game.h"
#include "zombies/zombie.h"

namespace {

using peatest::PeaGame;
using peatest::Shot;

std::string templateName(const engine::TemplatePath& p) { return p.path.substr(p.path.rfind('/') + 1); }

std::vector<std::string> names(const std::vector<Shot>& shots) {
    std::vector<std::string> out;
    for (const Shot& s : shots) out.push_back(s.name);
    return out;
}

// A pea root in row 2 with a snow pea head, upgraded by the purple card as a player does it.
struct PurpleSnowHead {
    PeaGame g;
    game::SnowPeaHead1* head = nullptr;
    PurpleSnowHead() {
        g.setSun(1000);
        g.run("card PeaRoot\ncell 2 0\ncard SnowPeaHead\ncell 2 0\nwait 0.1\ncard SnowPeaHead1\ncell 2 0\nwait 0.1");
        head = dynamic_cast<game::SnowPeaHead1*>(&g.head(2, 0));
    }
};

TEST(SnowPeaHead, ThePlainHeadShootsSnowPeas) {
    PeaGame g;
    g.run("card PeaRoot\ncell 2 0\ncard SnowPeaHead\ncell 2 0\nwait 0.1");
    EXPECT_EQ(g.heads(2, 0)[0], "SnowPeaHead") << "no combined form on a pea root";
    g.spawnAt(2, 3.5f).bloodVolume = 5000;
    g.watch(2);
    ASSERT_FALSE(g.shots.empty());
    for (const Shot& s : g.shots) EXPECT_EQ(s.name, "SnowPea");
}

TEST(SnowPeaHead, ThePurpleCardOnASnowPeaHeadMakesTheUpgradedHeadAndIsPaid) {
    PurpleSnowHead s;
    EXPECT_EQ(s.g.heads(2, 0)[0], "SnowPeaHead11");
    ASSERT_NE(s.head, nullptr) << "the purple template carries SnowPeaHead1";
    EXPECT_EQ(s.g.sun(), 1000 - 50 - 125 - 150);
    ASSERT_EQ(s.head->bullets.size(), 3u);
    EXPECT_EQ(s.head->Arrow.path, "Prefabs/Bullets/SnowArrow");
}

TEST(SnowPeaHead, EachAttackFiresOneShotOfEachKindInTheDrawnOrderAndTheArrowOnlyAfter012) {
    PurpleSnowHead s;
    ASSERT_NE(s.head, nullptr);
    std::set<std::string> orders;
    for (int attack = 0; attack < 60; ++attack) {
        s.g.takeShots();
        s.head->fire0();
        s.head->fire1();
        s.head->fire2();
        s.g.look();
        const std::string order = s.head->order();
        SCOPED_TRACE("order " + order);
        orders.insert(order);
        std::vector<std::string> expected;
        for (char digit : order) expected.push_back(templateName(s.head->bullets[static_cast<size_t>(digit - '0')]));
        if (order == "012") expected.push_back(templateName(s.head->Arrow));
        EXPECT_EQ(names(s.g.takeShots()), expected);
    }
    EXPECT_EQ(orders, (std::set<std::string>{"012", "021", "102", "120", "201", "210"})) << "every order comes up";
}

TEST(SnowPeaHead, ThePurpleHeadFiresItsTripleAtAZombieOfItsRow) {
    PurpleSnowHead s;
    ASSERT_NE(s.head, nullptr);
    s.g.spawnAt(2, 3.5f).bloodVolume = 5000;
    s.g.watch(4);
    // Attacks come in triples, 0.4 s from first to last, 1.8 s apart.
    std::vector<Shot> shots = s.g.takeShots();
    ASSERT_GE(shots.size(), 3u);
    std::multiset<std::string> first;
    for (size_t i = 0; i < 3; ++i) first.insert(shots[i].name);
    EXPECT_EQ(first, (std::multiset<std::string>{"Pea", "SnowPea", "FirePea"}));
}

}  // namespace
