// Whole levels on the real game, headless, driven by the same script commands a player's clicks
// stand for: defended with wall-nuts carrying two pea heads each in the first four columns of every
// zombie row, each level is won; left empty, a level is lost.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/lawn_commands.h"
#include "app/selection_commands.h"
#include "app/sun_commands.h"
#include "level_play/game_management.h"
#include "level_play/level_record.h"
#include "support/scripted_game.h"

namespace {

using game::GameManagement;

// The game's commands and the lawn's, as a player's clicks stand for them.
struct ScriptedLevel : testsupport::ScriptedGame {
    ScriptedLevel() { app::addLawnCommands(*runner); }
};

class DefendedLevel : public testing::TestWithParam<int> {};

TEST_P(DefendedLevel, IsWon) {
    ScriptedLevel s;
    std::string script = "level " + std::to_string(GetParam()) + "\nuntil fight\nsun 50000\n";
    ASSERT_TRUE(s.runner->run(script)) << s.runner->error();
    script.clear();
    for (int row = 0; row < s.g.session().levelData.landRowCount; ++row)
        for (int col = 0; col < 4; ++col) {
            std::string cell = "cell " + std::to_string(row) + " " + std::to_string(col);
            script += "card WallNut\n" + cell + "\ncard PeaHead\n" + cell + " 0\ncard PeaHead\n" + cell + " 1\n";
        }
    ASSERT_TRUE(s.runner->run(script + "until win 900\n")) << s.runner->error();
    EXPECT_TRUE(s.g.gm().won());
}

std::vector<int> levelsWithALawn() {
    std::vector<int> out;
    for (int level : game::playableLevels())
        if (level != 4) out.push_back(level);  // the tower level is played with its tower
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DefendedLevel, testing::ValuesIn(levelsWithALawn()),
                         [](const testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

// A new player on the first level, with only what it offers (the pea root and the pea head), the
// starting sun and the sun it taps: three pea roots, then a pea head wherever one has withered.
TEST(NewPlayer, WinsTheFirstLevelWithThePeaRootThePeaHeadAndTappedSun) {
    ScriptedLevel s;
    app::addSelectionCommands(*s.runner);
    app::addSunCommands(*s.runner);
    std::string script = "level 0\npick PeaRoot\npick PeaHead\nconfirm\nuntil fight\ncollect on\n";
    for (int row : {1, 0, 2}) script += "card PeaRoot\ncell " + std::to_string(row) + " 0\n";
    for (int round = 0; round < 6; ++round)
        for (int row : {1, 0, 2}) script += "card PeaHead 120\ncell " + std::to_string(row) + " 0\nwait 2\n";
    ASSERT_TRUE(s.runner->run(script + "until win 600\n")) << s.runner->error();
    EXPECT_TRUE(s.g.gm().won());
}

TEST(UndefendedLevel, IsLostWhenTheFirstZombieReachesTheHouse) {
    ScriptedLevel s;
    ASSERT_TRUE(s.runner->run("level 2\nuntil fight\nuntil loss 300\n")) << s.runner->error();
    EXPECT_TRUE(s.g.gm().lost());
}

}  // namespace
