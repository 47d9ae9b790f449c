// The lawn's automation commands refuse what they cannot do, saying why.
#include <gtest/gtest.h>

#include "lawn/lawn_game.h"
#include "lawn/plant_grid.h"

namespace {

using lawntest::LawnGame;

// Rows run from 0 to 4, columns from 0 to 8 and quarters from 0 to 3, so 5, 9 and 4 are the first
// values past each end.
TEST(LawnCommands, RefuseUnknownPlantsCellsAndQuarters) {
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"card Moonflower", "no plant \"Moonflower\""},
        {"cell 5 0", "no cell 5 0"},
        {"cell 0 9", "no cell 0 9"},
        {"cell 0 0 4", "QUARTER must be"},
        {"cell 0", "usage: cell ROW COL [QUARTER]"},
        {"shovel now", "usage: shovel"},
    };
    // One game serves all the cases, since a refused command is not meant to change the lawn.
    LawnGame g;
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(g.tryRun(c.line, error)) << c.line;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << ": " << error;
    }
}

}  // namespace

namespace {

TEST(LawnCommands, ACellPressWithoutAQuarterLandsAtTheCentreWhichIsQuarterOne) {
    // The lawn counts a zero coordinate as positive: the centre is upper right.
    LawnGame g;
    // Enough for the nine heads, which cost 75 apiece and 675 together.
    g.setSun(1000);
    for (int col = 0; col < 9; ++col) {
        SCOPED_TRACE("column " + std::to_string(col));
        g.place(2, col, "FourSockets");
        g.hold(lawntest::headCard("PeaHead", "PeaRoot", 75));
        g.run("cell 2 " + std::to_string(col));
        EXPECT_EQ(g.cell(2, col).head, 1);
        // The list is in quarter order, so the head must sit at index 1 and leave the other three
        // sockets empty.
        EXPECT_EQ(g.heads(2, col), (std::vector<std::string>{"", "PeaHead", "", ""}));
    }
}

}  // namespace

#include <algorithm>

#include "app/lawn_commands.h"
#include "app/selection_commands.h"
#include "cards/card.h"
#include "core/scene.h"
#include "io/log.h"
#include "support/scripted_game.h"

namespace {

// A level with a pea root picked into the seed bank, as a player's card phase leaves it.
struct PickedLevel {
    testsupport::ScriptedGame s;
    PickedLevel() {
        // Both sets of commands have to be registered before the script below uses pick, confirm
        // and the lawn commands.
        app::addSelectionCommands(*s.runner);
        app::addLawnCommands(*s.runner);
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failure here
        // is recorded and the test goes on.
        EXPECT_TRUE(s.runner->run("level 2\npick PeaRoot\nconfirm\nuntil fight\nsun 1000")) << s.runner->error();
    }
    bool run(const std::string& script) { return s.runner->run(script); }
    // Takes the first card in the group, which is the pea root because nothing else was picked.
    // The card must already have been made; before that there is no first child to read.
    game::Card& seedCard() {
        return *s.g.scene().find("Card Group")->children().front()->getComponent<game::Card>();
    }
};

TEST(CardCommand, PressesTheRealSeedCardOnceTheStartCaptionsHaveMadeItAndWaitsForItToCool) {
    PickedLevel l;
    // Straight after the fight begins the captions still play: the command waits for the seed card.
    ASSERT_TRUE(l.run("card PeaRoot\ncell 2 0")) << l.s.runner->error();
    EXPECT_TRUE(l.seedCard().coolingState) << "the real card was used: it cools";
    // Read before the attempt that fails, so the second spent there counts towards the cooling
    // time checked at the end.
    const double before = l.s.g.engine().time().time();
    EXPECT_FALSE(l.run("card PeaRoot 1"));
    EXPECT_NE(l.s.runner->error().find("not ready within 1 s: still cooling"), std::string::npos) << l.s.runner->error();
    // The limit of 10 s is longer than the 7.5 s of cooling, so this time the command can wait it
    // out.
    ASSERT_TRUE(l.run("card PeaRoot 10\ncell 3 0")) << l.s.runner->error();
    EXPECT_GE(l.s.g.engine().time().time() - before, 7.5 - 0.1) << "it waited for the cooling";
}

TEST(CardCommand, WithoutSuchASeedCardAHiddenCardStandsInAndTheLogSaysSoOnce) {
    PickedLevel l;
    // Must be in place before the first card command, or the line it counts would be missed.
    engine::log::Capture log;
    // The wall-nut was never picked, and it is used twice to show that the second use adds no
    // further log line.
    ASSERT_TRUE(l.run("card WallNut\ncell 2 0\ncard WallNut\ncell 3 0")) << l.s.runner->error();
    const auto& lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& s) { return s.find("stands in") != std::string::npos; }), 1);
    EXPECT_FALSE(l.seedCard().coolingState) << "the pea root's seed card was not touched";
}

}  // namespace
