// The presents in the real game: the box opens a second after planting and half a second later
// becomes a random root with a random head (or, as a head, a random head), paid for by nobody; the
// draws only reach the positions of the plant list whose plants the game can build.
#include "plants/present.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/plant_info.h"
#include "core/game_object.h"
#include "engine.h"
#include "lawn/lawn_game.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "render/sprite.h"
#include "resources/resources.h"

namespace {

using lawntest::LawnGame;

// The names at positions first..last of the plant data whose plants can be built here.
std::set<std::string> buildable(LawnGame& g, size_t first, size_t last) {
    std::vector<std::string> problems;
    std::vector<game::PlantInfo> list = game::loadPlantData(g.engine().resources(), problems);
    std::set<std::string> out;
    for (size_t i = first; i <= last && i < list.size(); ++i)
        if (g.engine().resources().exists(engine::AssetKind::Template, game::plantTemplatePath(list[i]))) out.insert(list[i].name);
    return out;
}

std::string kindOf(const std::string& head) { return head.substr(0, head.find('_')); }

std::string boxPicture(game::Plant& p) { return p.gameObject().find("Box")->getComponent<engine::Sprite>()->picture.path; }

TEST(Present, OpensAfterASecondAndBecomesARandomBuildableRootWithAHeadForFree) {
    LawnGame g;
    g.setSun(5000);
    std::set<std::string> roots = buildable(g, 0, 4), heads = buildable(g, 8, 15);
    // Every root of the data can be built on this lawn now (the chomper root by its fixture); the
    // draw still keeps to the buildable ones.
    ASSERT_FALSE(roots.empty());
    g.run("card Present\ncell 0 0");  // from its card, as a player plants it
    int sun = g.sun();
    ASSERT_EQ(g.rootName(0, 0), "Present");
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (row || col) g.cell(row, col).plant("Present", true);  // and fourteen more in the same frame
    g.clearSounds();
    g.run("wait 0.85");
    ASSERT_EQ(g.rootName(0, 0), "Present");
    EXPECT_EQ(boxPicture(*g.root(0, 0)), "Sprites/Plants/Present/Present");
    g.run("wait 0.2");
    EXPECT_EQ(boxPicture(*g.root(0, 0)), game::PresentDraws::kOpenPicture);
    EXPECT_TRUE(g.played("Sounds/Plants/Present/open"));
    g.run("wait 0.5");
    std::set<std::string> drawn;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE("cell " + std::to_string(row) + " " + std::to_string(col));
            std::string root = g.rootName(row, col);
            EXPECT_TRUE(roots.contains(root)) << root;
            drawn.insert(root);
            std::vector<std::string> onIt = g.heads(row, col);
            ASSERT_FALSE(onIt.empty());
            EXPECT_TRUE(heads.contains(kindOf(onIt[0]))) << onIt[0];
        }
    EXPECT_GT(drawn.size(), 1u) << "fifteen draws, one root kind";
    EXPECT_EQ(g.sun(), sun) << "the root and head come free";
}

TEST(PresentHead, OpensIntoARandomHeadInItsOwnSocket) {
    LawnGame g;
    g.setSun(1000);
    g.place(2, 4, "PeaRoot");
    g.run("card PresentHead\ncell 2 4\nwait 0.1");
    ASSERT_EQ(g.heads(2, 4)[0], "PresentHead");
    int sun = g.sun();
    g.run("wait 1.5");
    std::string head = g.heads(2, 4)[0];
    EXPECT_TRUE(buildable(g, 8, 15).contains(kindOf(head))) << head;
    EXPECT_EQ(g.rootName(2, 4), "PeaRoot");
    EXPECT_EQ(g.sun(), sun);
}

}  // namespace

namespace {

// Gone before it opens, a present opens into nothing: the cell stays empty and takes a new plant.
TEST(Present, ShovelledBeforeItOpensLeavesItsCellEmpty) {
    LawnGame g;
    g.setSun(1000);
    g.run("card Present\ncell 1 2\nwait 0.5\nshovel\ncell 1 2\nwait 1.5");
    EXPECT_EQ(g.rootName(1, 2), "");
    g.run("card WallNut\ncell 1 2\nwait 0.1");
    EXPECT_EQ(g.rootName(1, 2), "WallNut");
}

}  // namespace
