// Head sockets: which socket a head goes into, which template and name it gets, the purple path,
// rows by direction, the hint light and riding the stalk.
#include <gtest/gtest.h>

#include <set>

#include "cards/card.h"
#include "core/scene.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "lawn/lawn_game.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "render/sprite.h"

namespace {

using lawntest::headCard;
using lawntest::LawnGame;
using lawntest::rootCard;

// Plants straight into the socket, without a card in the hand or a press on the cell. The caller
// must name a socket that the root has, as the pointer is not checked.
void graft(game::Plant& root, int socket) { root.socket(socket)->plant("PeaHead", false, root.row); }

TEST(HeadGridChoice, ATakenSocketFallsBackToTheFirstFreeOfZeroToThree) {
    // The press asks for socket 2 each time. When that is taken the search runs 0, 1, 2, 3: with 2
    // and 0 taken the head goes to 1, and with all four taken it goes nowhere.
    struct Case {
        std::set<int> taken;
        int expected;  // -1: nowhere
    } cases[] = {{{}, 2}, {{2}, 0}, {{2, 0}, 1}, {{2, 0, 1}, 3}, {{0, 1, 2, 3}, -1}};
    LawnGame g;
    g.setSun(1000);
    int col = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("case in column " + std::to_string(col));
        game::Plant& root = g.place(2, col, "FourSockets");
        for (int s : c.taken) graft(root, s);
        // Read after the grafts, so only what the press itself costs is compared.
        int sun = g.sun();
        g.hold(headCard("PeaHead", "PeaRoot", 75));
        g.run("cell 2 " + std::to_string(col) + " 2");
        std::vector<std::string> heads = g.heads(2, col);
        // A socket must be empty exactly when it was neither taken before nor the expected one.
        // With -1 expected all four were taken, so none may be empty.
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(heads[static_cast<size_t>(s)].empty(), !c.taken.count(s) && s != c.expected) << "socket " << s;
        EXPECT_EQ(g.sun(), c.expected < 0 ? sun : sun - 75);
        ++col;
    }
}

TEST(HeadGridChoice, AQuarterBeyondAShortSocketListFallsBackOrDoesNothing) {
    LawnGame g;
    g.setSun(1000);
    g.place(2, 4, "TwoSockets");
    // The root has sockets 0 and 1 only, and the press asks for 3. The first head falls back to 0,
    // the second to 1, and the third finds nothing.
    for (int i = 0; i < 3; ++i) {
        g.hold(headCard("PeaHead", "PeaRoot", 75));
        g.run("cell 2 4 3");
    }
    std::vector<std::string> heads = g.heads(2, 4);
    EXPECT_EQ(heads[0], "PeaHead");
    EXPECT_EQ(heads[1], "PeaHead");
    EXPECT_EQ(g.sun(), 1000 - 2 * 75) << "the third press found no socket and charged nothing";
}

TEST(HeadGridChoice, AHeadWithoutATemplateIsNotPlantedNorCharged) {
    LawnGame g;
    g.setSun(500);
    g.place(2, 4, "PeaRoot");
    game::Card& card = g.hold(headCard("GhostHead", "PeaRoot", 75));
    g.run("cell 2 4");
    EXPECT_EQ(g.heads(2, 4)[0], "");
    // A failed planting must leave the socket unmarked; otherwise it would count as taken with no
    // head in it.
    EXPECT_FALSE(g.root(2, 4)->socket(0)->havePlanted);
    EXPECT_EQ(g.sun(), 500);
    EXPECT_FALSE(card.coolingState);
}

TEST(HeadGridPurple, UpgradesAHeadOnceNamingItKPlus11) {
    LawnGame g;
    g.setSun(1000);
    // The snow pea head has no combined form on a pea root, so from a card it is named by its kind.
    g.run("card PeaRoot\ncell 2 4");
    g.hold(headCard("SnowPeaHead", "PeaRoot", 75));
    g.run("cell 2 4\nwait 0.05");
    // A Ref turns false once its object is destroyed, which the check below uses. A plain pointer
    // could not show that.
    engine::Ref<engine::GameObject> plain = g.root(2, 4)->socket(0)->nowHead;
    g.hold(headCard("SnowPeaHead1", "PeaRoot", 100, true));
    g.run("cell 2 4\nwait 0.05");
    // The card's plant name, "SnowPeaHead1", with another "1" after it. The root's own name does
    // not appear in it.
    EXPECT_EQ(g.heads(2, 4)[0], "SnowPeaHead11");
    EXPECT_EQ(g.root(2, 4)->socket(0)->nowHead->getComponent<game::Head>()->bloodVolume, 400) << "the purple template";
    EXPECT_EQ(g.sun(), 1000 - 50 - 75 - 100);
    EXPECT_FALSE(plain) << "the plain head is gone";

    // The same card again: the name and the sun, 1000 - 50 - 75 - 100 = 775, must both stay as
    // they are.
    g.hold(headCard("SnowPeaHead1", "PeaRoot", 100, true));
    g.run("cell 2 4");
    EXPECT_EQ(g.heads(2, 4)[0], "SnowPeaHead11");
    EXPECT_EQ(g.sun(), 775) << "a purple head is not upgraded again";

    // Upgrading the root re-creates the purple head free, as it does every handed-over head.
    g.run("card PeaRoot\ncell 2 4\nwait 0.05");
    EXPECT_EQ(g.rootName(2, 4), "PeaRoot1");
    // The head was in socket 0 of the old root and is found in socket 1 of the upgraded one. The
    // sun goes from 775 to 700: 50 for the root card and 25 on top, with no charge for the head.
    EXPECT_EQ(g.heads(2, 4)[1], "SnowPeaHead11");
    EXPECT_EQ(g.sun(), 775 - 50 - 25);
}

TEST(HeadGridPurple, AnUpgradeCarryingAPurpleHeadCostsTheSameWhateverTheBalance) {
    // 75 is exactly the 50 of the card and the surcharge of 25, so it ends at 0 with nothing left
    // to pay for a head. 500 would leave enough, so a charge for the head would show there.
    for (int sun : {75, 500}) {
        SCOPED_TRACE("sun " + std::to_string(sun));
        LawnGame g;
        g.place(2, 4, "PeaRoot").socket(0)->plant("PeaHead1", std::string("1"));  // no card picked: free
        ASSERT_EQ(g.heads(2, 4)[0], "PeaHead11");
        g.setSun(sun);
        g.run("card PeaRoot\ncell 2 4\nwait 0.05");
        EXPECT_EQ(g.rootName(2, 4), "PeaRoot1");
        EXPECT_EQ(g.heads(2, 4)[1], "PeaHead11");
        EXPECT_EQ(g.sun(), sun - 50 - 25) << "the root card and the surcharge, nothing for the head";
    }
}

TEST(HeadGridPurple, LeavesACombinedHeadAlone) {
    LawnGame g;
    g.setSun(1000);
    game::Plant& root = g.place(2, 4, "PeaRoot");
    graft(root, 0);
    // Renamed by hand, because the name is what marks a head as combined. The purple card must
    // then change neither the head nor the sun.
    root.socket(0)->nowHead->setName("PeaHead_PeaRoot");
    g.hold(headCard("PeaHead1", "PeaRoot", 100, true));
    g.run("cell 2 4");
    EXPECT_EQ(g.heads(2, 4)[0], "PeaHead_PeaRoot");
    EXPECT_EQ(g.sun(), 1000);
}

TEST(HeadGridRows, ATurnedSocketGivesItsHeadTheRowItAimsAt) {
    LawnGame g;
    game::Plant& root = g.place(2, 4, "PeaRoot2");
    // The root stands in row 2. Socket 0 keeps that row, socket 2 adds one and socket 3 takes one
    // away.
    for (int s : {0, 2, 3}) graft(root, s);
    EXPECT_EQ(root.socket(0)->head()->row, 2);
    EXPECT_EQ(root.socket(2)->head()->row, 3) << "toward the row above";
    EXPECT_EQ(root.socket(3)->head()->row, 1) << "toward the row below";
    game::Plant& top = g.place(4, 4, "PeaRoot1");
    graft(top, 0);
    EXPECT_EQ(top.socket(0)->head()->row, 5) << "nothing limits the row";
}

TEST(HeadGridLight, RootsWithAFreeSocketLightWhileAPlainHeadCardIsInHand) {
    LawnGame g;
    g.setSun(1000);
    game::Plant& free = g.place(2, 4, "PeaRoot");
    game::Plant& full = g.place(2, 5, "PeaRoot");
    graft(full, 0);
    g.run("wait 0.05");
    // The second argument is the value for a material on which nothing was set, so a root that was
    // never lit reads as 1, the unlit value.
    auto light = [](game::Plant& p) {
        return p.gameObject().find("Leaves")->getComponent<engine::Sprite>()->material.getFloat("_HighLight", 1);
    };
    g.hold(headCard("PeaHead", "PeaRoot", 75));
    g.run("wait 0.05");
    EXPECT_FLOAT_EQ(light(free), 1.5f);
    EXPECT_FLOAT_EQ(light(full), 1.0f);
    g.run("press 6 0\nwait 0.05");
    EXPECT_FLOAT_EQ(light(free), 1.0f) << "the light goes when the card leaves the hand";

    g.hold(headCard("PeaHead1", "PeaRoot", 100, true));
    g.run("wait 0.05");
    EXPECT_FLOAT_EQ(light(free), 1.0f) << "a purple card lights nothing";
}

TEST(HeadGridStalk, AHeadRidesTheSwayingStalk) {
    LawnGame g;
    game::Plant& root = g.place(2, 4, "PeaRoot");
    graft(root, 0);
    game::HeadGrid& socket = *root.socket(0);
    engine::GameObject* top = root.gameObject().find("Stalk/Top");
    // Collects the different x positions. A stalk that stood still would pass the checks in the
    // loop but leave a single entry here.
    std::set<float> seen;
    for (int i = 0; i < 30; ++i) {
        // Read before the frame runs, because the socket takes the stalk's pose from the frame
        // before. Read afterwards, it would be one step ahead of the socket and the comparison
        // would fail while the stalk moves.
        engine::Vec3 was = top->position();
        g.engine().runFrames(1);  // the socket follows the pose of the frame before
        engine::Vec3 at = socket.gameObject().position();
        EXPECT_NEAR(at.x, was.x + socket.offset.x, 1e-5);
        EXPECT_NEAR(at.y, was.y + socket.offset.y, 1e-5);
        EXPECT_NEAR(socket.nowHead->position().x, at.x, 1e-5) << "the head rides in its socket";
        seen.insert(at.x);
    }
    EXPECT_GT(seen.size(), 10u) << "the stalk sways";
}

}  // namespace
