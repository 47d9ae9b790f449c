// The lawn's automation commands refuse what they cannot do, saying why.
#include <gtest/gtest.h>

#include "lawn/lawn_game.h"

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
