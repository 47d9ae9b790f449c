// No zombie reacts to another, so the physics never pairs two zombies: a defended level played with
// the pair put back is the same game to the byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/game_commands.h"
#include "app/lawn_commands.h"
#include "app/state_dump.h"
#include "app/sun_commands.h"
#include "support/scratch.h"
#include "support/scripted_game.h"
#include "support/test_paths.h"

namespace {

// Level 2 defended by nuts carrying pea heads in the first three columns, 60 s into the fight.
std::string dumpAfterAMinute(const std::filesystem::path& assets) {
    testsupport::ScriptedGame r(testsupport::HarnessOptions{1, assets});
    app::addLawnCommands(*r.runner);
    std::string script = "level 2\nuntil fight\nsun 50000\n";
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            const std::string cell = "cell " + std::to_string(row) + " " + std::to_string(col) + "\n";
            script += "card WallNut\n" + cell + "card PeaHead\n" + cell;
        }
    script += "wait 60\n";
    EXPECT_TRUE(r.runner->run(script)) << r.runner->error();
    return app::dumpState(r.g.engine()).dump(1);
}

TEST(ZombiePairs, PairingZombiesWithZombiesChangesNothingInADefendedLevel) {
    std::ifstream in(std::string(ROOTSTOCK_ASSETS_DIR) + "/project.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string project = text.str();
    const std::string pair = "[\"Zombie\", \"Zombie\"]";
    const size_t at = project.find(pair);
    ASSERT_NE(at, std::string::npos) << "the project settings no longer ignore the zombie pair as this test expects";
    project.replace(at, pair.size(), "[\"UI\", \"Default\"]");  // a pair ignored already: the list keeps its shape

    testsupport::ScratchDir paired("rootstock-zombie-pairs");
    paired.linkAll(ROOTSTOCK_ASSETS_DIR);
    paired.write("project.json", project);

    const std::string ignored = dumpAfterAMinute(ROOTSTOCK_ASSETS_DIR);
    EXPECT_NE(ignored.find("Zombie(Clone)"), std::string::npos) << "zombies are on the lawn at 60 s";
    EXPECT_EQ(ignored, dumpAfterAMinute(paired.path()));
}

}  // namespace
