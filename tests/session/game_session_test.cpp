// Two games in one process, each on its own engine: what one sets between scenes (the level, the
// difficulty, the sun, the music volume, the speed) the other never sees.
#include <gtest/gtest.h>

#include "support/scripted_game.h"
#include "ui/text.h"
#include "zombies/zombie.h"

namespace {

using testsupport::ScriptedGame;

int hitPointsOfASpawnedZombie(ScriptedGame& r) {
    if (!r.runner->run("spawn NormZombie 2\nwait 0.1\n")) return -1;
    engine::GameObject* z = r.g.at("Zombie Management").children().back();
    return z->getComponent<game::Zombie>()->bloodVolume;
}

TEST(GameSession, TwoEnginesInOneProcessShareNothingTheGameKeepsBetweenScenes) {
    ScriptedGame hard, easy;
    ASSERT_TRUE(hard.runner->run("difficulty 5\nlevel 2\nuntil fight\nsun 900\n")) << hard.runner->error();
    ASSERT_TRUE(easy.runner->run("difficulty 1\nlevel 3\nuntil fight\nsun 40\n")) << easy.runner->error();
    hard.g.session().audioVolume = 0.2f;
    hard.g.session().gameSpeed = 3;

    EXPECT_EQ(hard.g.session().level, 2);
    EXPECT_EQ(easy.g.session().level, 3);
    EXPECT_EQ(hard.g.session().levelData.levelName, "关卡1-3");
    EXPECT_EQ(easy.g.session().levelData.levelName, "关卡1-4");
    EXPECT_EQ(hard.g.component<engine::Text>("TopCanvas/MotionPanel-top/Seed Bank/Sun Text").text, "900");
    EXPECT_EQ(easy.g.component<engine::Text>("TopCanvas/MotionPanel-top/Seed Bank/Sun Text").text, "40");
    EXPECT_FLOAT_EQ(easy.g.session().audioVolume, 1.0f);
    EXPECT_EQ(easy.g.session().gameSpeed, 1);

    // The difficulty reaches each engine's zombies: 270 points at 1, a fifth more per step above 3.
    EXPECT_EQ(hitPointsOfASpawnedZombie(easy), 270);
    EXPECT_EQ(hitPointsOfASpawnedZombie(hard), 378);
}

}  // namespace
