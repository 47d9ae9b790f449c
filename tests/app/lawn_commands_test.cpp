// The lawn's automation commands refuse what they cannot do, saying why.
#include <gtest/gtest.h>

#include "lawn/lawn_game.h"
#include "lawn/plant_grid.h"

namespace {

using lawntest::LawnGame;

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
    g.setSun(1000);
    for (int col = 0; col < 9; ++col) {
        SCOPED_TRACE("column " + std::to_string(col));
        g.place(2, col, "FourSockets");
        g.hold(lawntest::headCard("PeaHead", "PeaRoot", 75));
        g.run("cell 2 " + std::to_string(col));
        EXPECT_EQ(g.cell(2, col).head, 1);
        EXPECT_EQ(g.heads(2, col), (std::vector<std::string>{"", "PeaHead", "", ""}));
    }
}

}  // namespace
