// Presses on lawn cells: planting, the upgrade rule, heads on bare ground, the tools, the one-press rule.
#include <gtest/gtest.h>

#include "cards/card.h"
#include "core/scene.h"
#include "io/log.h"
#include "lawn/lawn_game.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "lawn/planting_management.h"
#include "lawn/tools.h"
#include "render/sprite.h"
#include "support/game_harness.h"

namespace {

using lawntest::headCard;
using lawntest::LawnGame;
using lawntest::rootCard;

// A quarter is 1 for x at or above zero, plus 2 for y below zero: 0 and 1 are the upper left and
// right, 2 and 3 the lower. The points at 0 and -0.001 pin the edges: (0, 0) gives 1, (-0.001, 0)
// gives 0 and (0, -0.001) gives 3.
TEST(PlantGridQuarters, ZeroCountsAsPositive) {
    struct Case {
        engine::Vec2 local;
        int quarter;
    } cases[] = {
        {{0, 0}, 1},           {{-0.001f, 0}, 0},      {{0, -0.001f}, 3},      {{-0.001f, -0.001f}, 2},
        {{-0.3f, 0.4f}, 0},    {{0.3f, 0.4f}, 1},      {{-0.3f, -0.4f}, 2},    {{0.3f, -0.4f}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::PlantGrid::quarterAt(c.local), c.quarter) << c.local.x << ", " << c.local.y;
}

TEST(PlantGridQuarters, APressPlantsIntoTheSocketOfItsQuarter) {
    LawnGame g;
    g.setSun(1000);
    g.place(2, 4, "FourSockets");
    // The quarters are pressed out of order, so sockets that merely filled up from 0 would fail at
    // the first press.
    for (int q : {3, 0, 2, 1}) {
        g.hold(headCard("PeaHead", "PeaRoot", 75));
        g.run("cell 2 4 " + std::to_string(q));
        EXPECT_EQ(g.heads(2, 4)[static_cast<size_t>(q)], "PeaHead") << "quarter " << q;
    }
    EXPECT_EQ(g.sun(), 1000 - 4 * 75);
}

// Follows one cell through both upgrades, keeping a running sun total. With the surcharge of 25
// that the table in the next test implies, it goes 1000, 950 with the root, 900 with the head, 825
// after the first upgrade, 775 with the second head and 700 after the last upgrade.
TEST(PlantGridUpgrade, ThreePeaRootCardsGiveTheThreeSocketRootWithTheHeadsMovedOver) {
    LawnGame g;
    g.setSun(1000);
    const int root = 50, head = 50, surcharge = game::PlantGrid::kUpgradeSurcharge;  // the cards' costs
    g.run("card PeaRoot\ncell 2 4");
    EXPECT_EQ(g.rootName(2, 4), "PeaRoot");
    EXPECT_EQ(g.sun(), 1000 - root);
    g.run("card PeaHead\ncell 2 4 1");
    EXPECT_EQ(g.heads(2, 4)[0], "PeaHead_PeaRoot") << "planted from a card: its combined form, named for it";
    int sun = 1000 - root - head;
    EXPECT_EQ(g.sun(), sun);

    // The wait lets a few frames pass before the checks, among them the one that the old root can
    // no longer be found.
    g.run("card PeaRoot\ncell 2 4\nwait 0.05");
    EXPECT_EQ(g.rootName(2, 4), "PeaRoot1");
    EXPECT_EQ(g.sun(), sun -= root + surcharge);
    EXPECT_EQ(g.heads(2, 4)[1], "PeaHead") << "the single head goes to socket 1, named by its kind alone";
    EXPECT_EQ(g.heads(2, 4)[0], "");
    EXPECT_EQ(g.scene().find("PeaRoot"), nullptr) << "the old root is gone";

    // The upgrade moved the first head to socket 1, so quarter 0 is free for this one. It gets the
    // combined name again because it comes from a card.
    g.run("card PeaHead\ncell 2 4 0");
    EXPECT_EQ(g.heads(2, 4)[0], "PeaHead_PeaRoot");
    EXPECT_EQ(g.sun(), sun -= head);

    g.run("card PeaRoot\ncell 2 4\nwait 0.05");
    EXPECT_EQ(g.rootName(2, 4), "PeaRoot2");
    EXPECT_EQ(g.sun(), sun -= root + surcharge);
    // Both heads have been moved by now, so the one that was "PeaHead_PeaRoot" is back to its
    // plain name as well.
    std::vector<std::string> heads = g.heads(2, 4);
    EXPECT_EQ(heads[0], "PeaHead");
    EXPECT_EQ(heads[2], "PeaHead");
    EXPECT_EQ(heads[3], "");
    EXPECT_TRUE(g.harness().session().ips.empty());

    // Compares the object itself: a root replaced by another of the same name would pass a check
    // on names but fail this one.
    game::Plant* last = g.root(2, 4);
    g.run("card PeaRoot\ncell 2 4\nwait 0.05");
    EXPECT_EQ(g.root(2, 4), last) << "a fourth press changes nothing";
    EXPECT_EQ(g.sun(), sun);
}

// A first upgrade needs the root's own card, so a ChomperRoot card leaves PeaRoot alone, but a
// root already upgraded takes either card: PeaRoot1 becomes PeaRoot2 with a ChomperRoot card. The
// price is the pressed card's cost plus 25: 500 - 150 - 25 = 325, and 500 - 50 - 25 = 425. The
// last two rows bracket it, since 74 sun is refused and 75 is spent to 0.
TEST(PlantGridUpgrade, OnlyPeaAndChomperRootsUpgradeAndOnlyWhenTheSuccessorAndTheSunAreThere) {
    struct Case {
        const char* planted;   // template
        const char* named;     // the root's name
        game::PlantInfo card;
        int sun;
        const char* after;     // the root's name after the press
        int sunAfter;
        const char* caution;
        const char* logged;
    } cases[] = {
        {"PeaRoot1", "PeaRoot1", rootCard("ChomperRoot", 150), 500, "PeaRoot2", 325, "", ""},
        {"ChomperRoot", "ChomperRoot", rootCard("ChomperRoot", 150), 500, "ChomperRoot1", 325, "", ""},
        {"ChomperRoot1", "ChomperRoot1", rootCard("PeaRoot", 50), 500, "ChomperRoot2", 425, "", ""},
        {"ChomperRoot", "ChomperRootSpare", rootCard("ChomperRoot", 150), 500, "ChomperRootSpare", 500, "", "Prefabs/Plants/Root/ChomperRootSpare1"},
        {"ChomperRoot", "ChomperRootBroken", rootCard("ChomperRoot", 150), 500, "ChomperRootBroken", 500, "", "ChomperRootBroken1"},
        {"PeaRoot", "PeaRoot", rootCard("ChomperRoot", 150), 500, "PeaRoot", 500, "", ""},
        {"PeaRoot", "PeaRoot", rootCard("WallNut", 50), 500, "PeaRoot", 500, "", ""},
        {"WallNut", "WallNut", rootCard("WallNut", 50), 500, "WallNut", 500, "", ""},
        {"WallNut", "WallNut1", rootCard("PeaRoot", 50), 500, "WallNut1", 500, "", ""},
        {"PeaRoot", "PeaRoot", rootCard("PeaRoot", 50), 74, "PeaRoot", 74, "阳光不足", ""},
        {"PeaRoot", "PeaRoot", rootCard("PeaRoot", 50), 75, "PeaRoot1", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.named) + " pressed with " + c.card.name);
        LawnGame g;
        // The successor is looked up from the object's name, not its template, so renaming a
        // planted root is enough to set up a missing successor (ChomperRootSpare1) or a broken one
        // (ChomperRootBroken1).
        g.place(2, 4, c.planted).gameObject().setName(c.named);
        g.setSun(c.sun);
        game::Card& card = g.hold(c.card);
        // Opened after the planting and the card's setup, so that what it holds comes from the
        // press.
        engine::log::Capture log;
        g.run("cell 2 4\nwait 0.05");
        EXPECT_EQ(g.rootName(2, 4), c.after);
        EXPECT_EQ(g.sun(), c.sunAfter);
        // The card must cool exactly when the root's name changed; a refused press leaves it
        // ready.
        EXPECT_EQ(card.coolingState, std::string(c.after) != c.named);
        EXPECT_EQ(g.cautionShown(), c.caution);
        // An empty entry means the log is not checked, not that it has to be empty.
        if (*c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
    }
}

// The head card names PeaRoot as its root, and the matching card in the seed bank allows both to
// be planted in one press: 200 - 50 - 75 = 75.
TEST(PlantGridHeadOnBareGround, PlantsTheDefaultRootAndTheHeadAndPaysBoth) {
    LawnGame g;
    game::Card& rootSeed = g.seedCard(rootCard("PeaRoot", 50));
    g.setSun(200);
    game::Card& head = g.hold(headCard("PeaHead", "PeaRoot", 75));
    g.run("cell 1 3");
    EXPECT_EQ(g.rootName(1, 3), "PeaRoot");
    EXPECT_EQ(g.heads(1, 3)[0], "PeaHead_PeaRoot");
    EXPECT_EQ(g.sun(), 75);
    EXPECT_TRUE(head.coolingState);
    EXPECT_FALSE(rootSeed.coolingState) << "the root card does not cool";
}

// Each row fails for one reason. 124 is one short of the 125 that root and head cost together; the
// other two have 500 sun, so only the missing root card or the inactive seed bank can stop them.
TEST(PlantGridHeadOnBareGround, IsRefusedWithACautionAndCostsNothing) {
    struct Case {
        bool seedBank;
        bool rootInBank;
        int sun;
        const char* caution;
    } cases[] = {
        {true, true, 124, "阳光不足以同时种下根和头"},
        {true, false, 500, "卡槽未发现该植物默认根"},
        {false, false, 500, "该模式必须先种根再种头"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caution);
        LawnGame g;
        if (c.rootInBank) g.seedCard(rootCard("PeaRoot", 50));
        g.setSun(c.sun);
        if (!c.seedBank) g.scene().find("Seed Bank")->setActive(false);  // as a belt level does
        game::Card& head = g.hold(headCard("PeaHead", "PeaRoot", 75));
        g.run("cell 1 3");
        EXPECT_EQ(g.cautionShown(), c.caution);
        EXPECT_FALSE(g.cell(1, 3).havePlanted);
        EXPECT_EQ(g.sun(), c.sun);
        EXPECT_FALSE(head.coolingState);
        // A refusal still uses up the press: the card leaves the hand, though it neither cools nor
        // costs anything.
        EXPECT_FALSE(g.scene().find("To Be Planted")) << "the press drops the card all the same";
    }
}

// Two cells get a root and a head each, one for the scissors and one for the shovel. The sun is
// read after those plantings are paid for, so finding it unchanged at the end shows that no tool
// gave anything back.
TEST(PlantGridTools, ShovelAndScissorsRemoveWithoutRefund) {
    LawnGame g;
    g.setSun(1000);
    g.run("card PeaRoot\ncell 2 4\ncard PeaHead\ncell 2 4\ncard PeaRoot\ncell 3 4\ncard PeaHead\ncell 3 4");
    int sun = g.sun();
    // Forgets the sounds of the planting, so that the shovel's clip has to come from the tools
    // used below.
    g.clearSounds();

    // The scissors take only the head in the pressed quarter; the root stays planted.
    g.run("scissors\ncell 2 4 0\nwait 0.05");
    EXPECT_EQ(g.rootName(2, 4), "PeaRoot");
    EXPECT_EQ(g.heads(2, 4)[0], "");
    engine::GameObject* scissors = g.scene().findPath("Game Management/SelectedScissor");
    EXPECT_FALSE(scissors->activeSelf()) << "the scissors are dropped";
    EXPECT_TRUE(scissors->getComponent<game::Scissor>()->scissorUI->activeSelf()) << "and back on their button";

    g.run("shovel\ncell 3 4\nwait 0.05");
    EXPECT_FALSE(g.cell(3, 4).havePlanted);
    EXPECT_EQ(g.cell(3, 4).nowPlant.get(), nullptr) << "root and head are destroyed";
    EXPECT_EQ(g.scene().find("Game Management/SelectedShovel"), nullptr);
    EXPECT_TRUE(g.played("Sounds/Plants/shovelPlant"));

    g.run("shovel\ncell 1 1\nwait 0.05");
    EXPECT_FALSE(g.cell(1, 1).havePlanted);
    EXPECT_EQ(g.scene().find("Game Management/SelectedShovel"), nullptr) << "an empty cell drops the shovel too";
    EXPECT_EQ(g.sun(), sun);
}

// Both halves drop the card first, once by a press off the lawn and once by the right button, then
// press a free cell. The cell staying empty and the sun staying at 300 show that nothing was left
// in the hand.
TEST(PlantGridHand, ACardStaysForOnePressAndIsChargedOnlyByAPlanting) {
    LawnGame g;
    g.setSun(300);
    game::Card& card = g.hold(rootCard("PeaRoot", 50));
    g.run("press 6 0");  // the street: no cell there
    EXPECT_EQ(g.scene().find("To Be Planted"), nullptr);
    g.run("cell 2 4");
    EXPECT_FALSE(g.cell(2, 4).havePlanted);
    EXPECT_EQ(g.sun(), 300);
    EXPECT_FALSE(card.coolingState);

    g.hold(rootCard("PeaRoot", 50));
    g.run("rpress\ncell 2 4");
    EXPECT_FALSE(g.cell(2, 4).havePlanted) << "the right button drops the card";
    EXPECT_EQ(g.sun(), 300);
}

// The pointer moves between two neighbours in row 3: x = -0.8 is over the empty cell in column 2,
// x = 0 over the nut in column 3.
TEST(PlantGridHand, HoveringShowsTheCardOnEmptyGroundAndLightsARootUnderTheShovel) {
    LawnGame g;
    game::Plant& nut = g.place(3, 3, "WallNut");
    auto* cellSprite = g.cell(3, 2).getComponent<engine::Sprite>();
    engine::GameObject* frame = g.cell(3, 2).gameObject().find("Hover");
    // The fallback of 1 is the unlit value, so a material on which "_HighLight" was never set also
    // reads as unlit.
    auto nutLight = [&] { return nut.gameObject().find("Body")->getComponent<engine::Sprite>()->material.getFloat("_HighLight", 1); };

    g.hold(rootCard("PeaRoot", 50));
    g.pointAt(-0.8f, 0.7f);
    EXPECT_EQ(cellSprite->picture.path, "Sprites/Plants/PeaRoot");
    EXPECT_TRUE(frame->activeSelf());
    g.pointAt(0.0f, 0.7f);
    EXPECT_TRUE(cellSprite->picture.empty()) << "leaving clears the picture";
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_FLOAT_EQ(nutLight(), 1.0f) << "a card does not light a root";
    g.run("rpress");

    g.run("shovel");
    // The pointer was left on the nut, so it first goes back to the empty cell; the next move then
    // enters the nut's cell with the shovel in hand.
    g.pointAt(-0.8f, 0.7f);
    g.pointAt(0.0f, 0.7f);
    EXPECT_FLOAT_EQ(nutLight(), 1.5f);
    g.pointAt(-0.8f, 0.7f);
    EXPECT_FLOAT_EQ(nutLight(), 1.0f);
}

// The cells of the level's lawn, in layout order.
std::vector<game::PlantGrid*> lawnCells(testsupport::GameHarness& g) {
    return g.at("Planting Management").getComponentsInChildren<game::PlantGrid>();
}

bool hoverShown(game::PlantGrid* cell) { return cell->gameObject().find("Hover")->activeSelf(); }

// Uses the plain harness because LawnGame's constructor runs on to the fight, well past the first
// frame this test is about.
TEST(PlantGridHand, NoHoverFrameWithoutACardFromTheLevelsFirstFrameOn) {
    // Where a cell is in the view on a level's first frame, as the menu's click may have left the pointer.
    engine::Vec2 overCell;
    {
        // A first run of the same level only measures where a cell lies on the screen at the
        // start. Its block ends it before the second harness is made.
        testsupport::GameHarness probe;
        ASSERT_TRUE(probe.startLevel(3));
        overCell = probe.screenPointOf(lawnCells(probe)[20]->gameObject().path());
    }
    testsupport::GameHarness g;
    // Queued before the level starts, so that the pointer is already over the cell when the first
    // frame runs.
    g.backend().queue({engine::InputEvent::Type::PointerMove, overCell, 0, {}}, 0);
    ASSERT_TRUE(g.startLevel(3));
    std::vector<game::PlantGrid*> cells = lawnCells(g);
    // Without this the checks below could pass simply because the pointer had missed the cell.
    ASSERT_TRUE(cells[20]->enter) << "the pointer is over the cell from the first frame on";
    for (game::PlantGrid* c : cells) EXPECT_FALSE(hoverShown(c)) << c->gameObject().path();
    // Moves the pointer off the cell and lets two seconds pass, so that leaving a cell without a
    // card must not bring up a frame either.
    g.pointAt({overCell.x, 5});
    g.seconds(2);
    for (game::PlantGrid* c : cells) EXPECT_FALSE(hoverShown(c)) << c->gameObject().path();
}

// The point (-0.8, -0.7) lies both in the nut's picture and in the cell of row 2. Had the nut in
// row 1 taken the press, cell (2, 2) would have stayed empty, since a PeaRoot card does nothing to
// a wall-nut.
TEST(PlantGridHand, APressOnTheUpperPartOfARootBelongsToTheCellAbove) {
    LawnGame g;
    g.setSun(300);
    g.run("card WallNut\ncell 1 2\ncard PeaRoot\npress -0.8 -0.7");  // inside the nut and the cell above
    EXPECT_EQ(g.rootName(1, 2), "WallNut");
    EXPECT_EQ(g.rootName(2, 2), "PeaRoot") << "the cell, not the nut reaching into its row, took the press";
}

}  // namespace
