// The game's automation commands, run through a ScriptRunner on the real game.
#include "app/game_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/automation.h"
#include "app/lawn_commands.h"
#include "app/state_dump.h"
#include "session/difficulty.h"
#include "cards/sun_number.h"
#include "support/game_harness.h"
#include "support/run_program.h"
#include "support/scratch.h"
#include "support/scripted_game.h"
#include "ui/text.h"
#include "waves/zombie_management.h"
#include "zombies/zombie.h"

namespace {

using game::GameManagement;
using testsupport::GameHarness;

using testsupport::ScriptedGame;

TEST(GameCommands, ALevelRunsToItsFightWithTheSunAndDifficultySet) {
    ScriptedGame r;
    // The sun is set before the bonus arrives, so the bonus is added to 725 and not overwritten by
    // it.
    ASSERT_TRUE(r.runner->run("difficulty 5\nlevel 2\nsun 725\nuntil fight\n")) << r.runner->error();
    // The fight begins when the card phase opens, 1 s in; the camera then pans 1.4 units at 4 per s.
    EXPECT_NEAR(r.g.engine().time().time(), 1.35, 0.05) << "until fight returns once the pan has ended";
    EXPECT_FLOAT_EQ(r.g.at("Main Camera").position().x, 0.95f) << "and the camera is back on the lawn";
    ASSERT_TRUE(r.runner->run("wait 0.5\n")) << r.runner->error();
    EXPECT_FLOAT_EQ(r.g.at("Main Camera").position().x, 0.95f) << "where it stays";
    EXPECT_EQ(r.g.session().difficulty, 5);
    EXPECT_EQ(r.g.engine().sceneName(), "GameScene");
    EXPECT_EQ(r.g.session().level, 2);
    // Levels are numbered from 0, so level 2 is the third one, 1-3.
    EXPECT_EQ(r.g.session().levelData.levelName, "关卡1-3");
    // Difficulty 5 adds its 50 bonus sun half a second into the level.
    EXPECT_EQ(r.g.session().nowSun, 775);
    // The counter on the screen must agree with the session: 725 + 50 = 775.
    EXPECT_EQ(r.g.component<engine::Text>("TopCanvas/MotionPanel-top/Seed Bank/Sun Text").text, "775");
    EXPECT_TRUE(r.g.gm().fightBegun());
    EXPECT_EQ(r.g.at("Mowers").childCount(), 5u);
}

TEST(GameCommands, BadArgumentsStopTheRunWithAClearError) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"level 3000\n", "script:1: level: there is no level 3000"},
        {"level one\n", "script:1: level: not a level number: one"},
        {"level\n", "script:1: usage: level N"},
        {"difficulty 6\n", "script:1: difficulty: not a difficulty from 1 to 5: 6"},
        {"sun 10\n", "script:1: sun: no sun counter (\"Sun Text\") in this scene"},
        {"level 0\nsun -5\n", "script:2: sun: not an amount of sun: -5"},
        {"until fight\n", "script:1: until fight: no level is running"},
        {"level 0\nuntil dawn\n", "script:2: until: unknown state \"dawn\" (fight, cleared, win or loss)"},
        {"level 0\nuntil win soon\n", "script:2: until: not a number of seconds: soon"},
        {"level 0\nuntil fight 0.5\n", "script:2: until fight: the fight did not begin within 0.5 s"},
        {"level 0\nuntil fight 1.1\n", "script:2: until fight: the camera was still panning after 1.1 s"},
        {"level 0\nuntil fight 1e3\n", "script:2: until: not a number of seconds: 1e3"},
        {"level 0\nuntil win 100000\n", "script:2: until: 100000 s is more than the longest time, 86400 s (one day)"},
        {"level 0x1\n", "script:1: level: not a level number: 0x1"},
        {"level 1.5\n", "script:1: level: not a level number: 1.5"},
        {"level 0\nuntil win 2\n", "script:2: until win: still running after 2 s"},
        {"spawn NormZombie\n", "script:1: usage: spawn TEMPLATE ROW"},
        {"spawn NormZombie -1\n", "script:1: spawn: not a row number: -1"},
        {"spawn NormZombie 2\n", "script:1: spawn: no level is running"},
        {"level 2\nspawn NormZombie 5\n", "script:2: spawn: row 5 is not on this lawn (5 rows)"},
        {"level 2\nspawn Nobody 2\n", "script:2: spawn: there is no zombie template Prefabs/Zombies/Nobody"},
        {"level 2\nspawn Ash/NormalAsh 2\n", "script:2: spawn: Prefabs/Zombies/Ash/NormalAsh is not a zombie"},
        {"waves off\n", "script:1: waves: no level is running"},
        {"level 2\nwaves on\n", "script:2: usage: waves off"},
        {"level 2\nwaves\n", "script:2: usage: waves off"},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps a level started by one script from running in the next,
        // which would spoil the "no level is running" cases.
        ScriptedGame r;
        EXPECT_FALSE(r.runner->run(c.script)) << c.script;
        EXPECT_EQ(r.runner->error(), c.message);
    }
}

// Three games are played in turn: one lost as awaited, one won while a loss was awaited, and one
// stopped with no ending at all. The endings are brought about by invoking the game's own methods
// by name, so no real fight has to be played out.
TEST(GameCommands, UntilStopsAtTheEndingAndTheResultLineNamesIt) {
    {
        ScriptedGame r;
        ASSERT_TRUE(r.runner->run("level 1\nuntil fight\n")) << r.runner->error();
        // Calls gameOver after 2 s of game time, well inside the 10 s that the script allows.
        r.g.gm().invoke("gameOver", 2);
        double fightAt = r.g.engine().time().time();
        ASSERT_TRUE(r.runner->run("until loss 10\n")) << r.runner->error();
        // The margin of 0.02 s is a little more than one frame at 60 a second.
        EXPECT_NEAR(r.g.engine().time().time(), fightAt + 2, 0.02) << "stopped when the level was lost";
        std::string line = r.finish();
        EXPECT_EQ(line, "result: loss, game time: " + r.endTime);
    }
    {
        ScriptedGame r;
        ASSERT_TRUE(r.runner->run("level 1\nuntil fight\n")) << r.runner->error();
        r.g.gm().invoke("win", 1);
        // The win comes after 1 s and rules out a loss, so the command has to fail then instead of
        // waiting out its 10 s.
        EXPECT_FALSE(r.runner->run("until loss 10\n"));
        EXPECT_EQ(r.runner->error(), "script:1: until loss: the level ended in a win");
        // Leaving the level afterwards still reports what the level came to.
        ASSERT_TRUE(r.runner->run("key Escape\n")) << r.runner->error();
        std::string line = r.finish();
        EXPECT_EQ(line, "result: win, game time: " + r.endTime);
    }
    {
        ScriptedGame r;
        ASSERT_TRUE(r.runner->run("level 1\nwait 1\n")) << r.runner->error();
        std::string line = r.finish();
        EXPECT_EQ(line, "result: running, game time: " + r.endTime);
    }
}

TEST(GameCommands, ASpawnedZombieEntersItsRowAndTheDumpShowsIt) {
    ScriptedGame r;
    ASSERT_TRUE(r.runner->run("level 2\nuntil fight\nspawn NormZombie 1\nwait 1\n")) << r.runner->error();
    engine::GameObject& manager = r.g.at("Zombie Management");
    // Only the spawned zombie is here, because the level's own schedule has sent nobody this
    // early.
    ASSERT_EQ(manager.children().size(), 1u);
    engine::GameObject& z = *manager.children().front();
    EXPECT_EQ(z.name(), "NormZombie(Clone)");
    // The row given to spawn picks the height from the level's own list, counted from 0.
    EXPECT_FLOAT_EQ(z.position().y, r.g.session().levelData.zombieInitPosY[1]);
    EXPECT_LT(z.position().x, 6.0f) << "it entered at x 6 and walks left";
    EXPECT_GT(z.position().x, 5.5f);

    engine::Json dumped = app::dumpState(r.g.engine());
    // Stays null if the dump has no such object, and the comparison below then fails.
    engine::Json zombie;
    for (auto& o : dumped["objects"])
        if (o["name"] == "NormZombie(Clone)") zombie = o["zombie"];
    // The whole entry is compared, so a field added to the zombie's dump has to be added here too.
    EXPECT_EQ(zombie, (engine::Json{{"row", 1}, {"hitPoints", 270}, {"state", "walking"}}));
}

// Once a level has been won or lost, nothing more may walk onto its lawn.
TEST(GameCommands, SpawnIsRefusedOnceTheLevelHasEnded) {
    for (const char* ending : {"win", "gameOver"}) {
        SCOPED_TRACE(ending);
        ScriptedGame r;
        ASSERT_TRUE(r.runner->run("level 2\nuntil fight\n")) << r.runner->error();
        r.g.gm().invoke(ending, 0);
        // Even a delay of 0 needs a frame to pass before the invoked method is called.
        r.g.frames(1);
        EXPECT_FALSE(r.runner->run("spawn NormZombie 1\n"));
        EXPECT_NE(r.runner->error().find("spawn: the level has ended"), std::string::npos) << r.runner->error();
        // The refusal must come before anything is made, so no zombie may be left behind in the
        // scene.
        EXPECT_TRUE(r.g.at("Zombie Management").children().empty());
    }
}

TEST(GameCommands, TheProgramPrintsOneResultLineForAScriptRun) {
    testsupport::ScratchDir tmp("rootstock-game-commands");
    // One second into the fight nothing is decided, so the program has to report "running" and
    // still exit with 0.
    auto script = tmp.write("level_script.txt", "level 0\nuntil fight\nwait 1\n");
    auto run = testsupport::runRootstock("--headless --script " + script.string(), false);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, testing::MatchesRegex("result: running, game time: [0-9]+\\.[0-9]{3}\n")) << run.output;
}

TEST(GameCommands, NothingIsPlantedInTheCardPhase) {
    // The first case presses at the very start of the level. The second presses 1.2 s in, when the
    // card phase has opened but the camera has not finished its pan.
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"level 0\ncard PeaRoot\n", "script:2: card: the fight has not begun; nothing is planted in the card phase (use `until fight` first)"},
        {"level 0\nwait 1.2\ncell 2 4\n", "script:3: cell: the fight has not begun; nothing is planted in the card phase (use `until fight` first)"},
    };
    for (const Case& c : cases) {
        ScriptedGame r;
        // The card and cell commands are registered separately; without this the scripts would
        // fail as unknown commands instead of reaching the check.
        app::addLawnCommands(*r.runner);
        EXPECT_FALSE(r.runner->run(c.script)) << c.script;
        EXPECT_EQ(r.runner->error(), c.message);
        EXPECT_FALSE(r.g.gm().fightBegun());
    }
    // Once the fight has begun, the same lines plant.
    ScriptedGame r;
    app::addLawnCommands(*r.runner);
    ASSERT_TRUE(r.runner->run("level 0\nsun 500\nuntil fight\ncard PeaRoot\ncell 2 4\n")) << r.runner->error();
    // Sun below the 500 just set shows that the plant was paid for, not merely that the commands
    // returned without an error.
    EXPECT_LT(r.g.session().nowSun, 500);

    testsupport::ScratchDir tmp("rootstock-game-commands");
    auto script = tmp.write("card_phase_script.txt", "level 0\ncard PeaRoot\n");
    auto run = testsupport::runRootstock("--headless --script " + script.string(), true);
    // A script that fails ends the program with 3, which sets it apart from the 2 of a start that
    // could not be made.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.output.find("card: the fight has not begun"), std::string::npos) << run.output;
}

}  // namespace

namespace {

// The same command is tried in three states: before anyone has come, with one zombie alive, and
// after that zombie has been removed.
TEST(GameCommands, UntilClearedWaitsForTheLastZombieAndFailsWhileTheyLive) {
    ScriptedGame r;
    ASSERT_TRUE(r.runner->run("level 3\nuntil fight\nuntil cleared 1\n")) << "nothing alive before the first node";
    // The wait carries the level past its first node at 25 s, so one zombie is walking when the
    // second line starts.
    EXPECT_FALSE(r.runner->run("wait 25\nuntil cleared 1\n"));
    EXPECT_EQ(r.runner->error(), "script:2: until cleared: 1 zombies still alive after 1 s");
    auto& waves = r.g.component<game::ZombieManagement>("Zombie Management");
    for (engine::GameObject* o : r.g.at("Zombie Management").children())
        if (auto* z = o->getComponent<game::Zombie>()) z->beSquashed();
    // No frame has run since the zombies were squashed, so the count has to fall within beSquashed
    // itself.
    EXPECT_EQ(waves.zombieNum_now, 0);
    EXPECT_TRUE(r.runner->run("until cleared 1\n")) << r.runner->error();
}

}  // namespace

namespace {

// Mid-level the schedule stops where it stands: the node that is due never comes, a zombie a script
// sends is counted, and a cleared lawn with nodes left is no win.
TEST(GameCommands, WavesOffEntersNoFurtherNodeAndStillCountsWhatIsSent) {
    ScriptedGame r;
    // Stops at a point between the first node at 25 s and the second at 50.5 s.
    ASSERT_TRUE(r.runner->run("level 3\nuntil fight\nwait 26\n")) << r.runner->error();
    auto& waves = r.g.component<game::ZombieManagement>("Zombie Management");
    ASSERT_EQ(waves.nowNode_index, 1) << "the first node (one zombie at 25 s) has come";
    ASSERT_EQ(waves.zombieNum_now, 1);
    // 26 s and another 30 s reach 56 s, past the time of the second node, so it would have come if
    // the schedule were still running.
    ASSERT_TRUE(r.runner->run("waves off\nspawn NormZombie 2\nwait 30\n")) << r.runner->error();
    EXPECT_EQ(waves.nowNode_index, 1) << "the node due at 50.5 s never came";
    EXPECT_EQ(waves.zombieNum_now, 2) << "the spawned zombie counts beside the one the schedule sent";
    // Counts the objects in the scene as a check on the counter above.
    EXPECT_EQ(r.g.at("Zombie Management").children().size(), 2u);
    for (engine::GameObject* o : r.g.at("Zombie Management").children())
        if (auto* z = o->getComponent<game::Zombie>()) z->beSquashed();
    EXPECT_EQ(waves.zombieNum_now, 0);
    // Gives the schedule another 30 s in which an empty lawn could wrongly bring on the next node
    // or the win.
    ASSERT_TRUE(r.runner->run("wait 30\n")) << r.runner->error();
    EXPECT_EQ(waves.nowNode_index, 1) << "a clear lawn does not start the schedule again";
    EXPECT_FALSE(r.g.gm().won()) << "nodes remain, so the lawn cleared is no win";
}

}  // namespace
