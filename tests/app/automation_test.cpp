/*
 * Runs short text scripts against a headless engine and checks the input, the clock, the files and
 * the error messages that come of them. Game sets up the backend, the engine, the Smoke scene, a
 * probe and the script runner, and a test hands its script to run(), which returns false and
 * leaves the reason in error() when something is wrong. The probe sits in the scene as a
 * component, so it sees input as game code would. The parser is also tested without an engine, and
 * the last test starts the program itself.
 */
#include "app/automation.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/smoke_scene.h"
#include "audio/mixer.h"
#include "app/state_dump.h"
#include "backend/headless/headless_backend.h"
#include "core/registry.h"
#include "engine.h"
#include "io/files.h"
#include "render/camera.h"
#include "support/run_program.h"
#include "support/scratch.h"

namespace {

using namespace engine;
using app::ParsedScript;

// Remembers what the input looked like on the frames something happened.
class InputProbe : public Component {
public:
    // Positions are stored as world points, converted by the main camera on the frame of the
    // press, so they can be compared with the numbers in a script.
    std::vector<Vec3> leftPresses;
    int rightPresses = 0;
    std::vector<std::string> keys;
    // Runs once a frame and adds an entry for each press it sees, so a press reported on two
    // frames would show up as two entries.
    void update() override {
        Input& in = engine().input();
        if (in.buttonDown(0)) leftPresses.push_back(engine().mainCamera()->screenToWorld(in.pointerScreen()));
        if (in.buttonDown(1)) ++rightPresses;
        // Only these three keys are recorded; a script that sends another key leaves no trace in
        // keys.
        for (const char* k : {"Space", "Escape", "W"})
            if (in.keyDown(k)) keys.push_back(k);
    }
};

// The engine owns the backend and its scene holds the probe, so both raw pointers are good only as
// long as engine lives. The runner is declared after the engine and is therefore destroyed before
// it.
struct Game {
    HeadlessBackend* backend;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<app::ScriptRunner> runner;
    InputProbe* probe;

    explicit Game(uint64_t seed = 1) {
        auto b = std::make_unique<HeadlessBackend>();
        // The pointer is taken before ownership moves into the options, because b is empty
        // afterwards.
        backend = b.get();
        EngineOptions o;
        o.seed = seed;
        o.backend = std::move(b);
        engine = std::make_unique<Engine>(std::move(o));
        app::registerSmoke(engine->registry());
        engine->registry().add<InputProbe>("InputProbe");
        // ASSERT cannot be used in a constructor, as it returns from the function, so a failed
        // load is recorded and construction goes on.
        EXPECT_TRUE(engine->loadSceneNow("Smoke"));
        // The probe is added after the load, so that it belongs to the scene the scripts will run
        // in.
        probe = engine->scene().createObject("Probe").addComponent<InputProbe>();
        runner = std::make_unique<app::ScriptRunner>(*engine, *backend);
    }
};

// One second is 60 frames and half a second is 30, which makes 90 frames and a clock of 1.5 s. The
// comment and the blank line take no frames.
TEST(Automation, WaitRunsFramesOfOneSixtiethSecond) {
    Game g;
    ASSERT_TRUE(g.runner->run("wait 1\n# a comment\n\nwait 0.5\n")) << g.runner->error();
    EXPECT_EQ(g.engine->frame(), 90u);
    EXPECT_NEAR(g.engine->time().time(), 1.5, 1e-4);
}

// Some editors begin a file with a UTF-8 byte-order mark; it is no part of the first command. One
// anywhere else is still a bad word.
TEST(Automation, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    Game g;
    ASSERT_TRUE(g.runner->run("\xEF\xBB\xBFwait 1\n")) << g.runner->error();
    EXPECT_EQ(g.engine->frame(), 60u);
    EXPECT_FALSE(g.runner->run("wait 1\n\xEF\xBB\xBFwait 1\n"));
}

// The point goes from world to screen for the press and back again in the probe, hence the small
// tolerance. By the time run() returns, the button and the key must be up again.
TEST(Automation, PressLandsAtTheWorldPointAndKeysArrive) {
    Game g;
    ASSERT_TRUE(g.runner->run("press 1.5 -2\nrpress\nkey Space\nkey W\n")) << g.runner->error();
    ASSERT_EQ(g.probe->leftPresses.size(), 1u);
    EXPECT_NEAR(g.probe->leftPresses[0].x, 1.5f, 1e-3);
    EXPECT_NEAR(g.probe->leftPresses[0].y, -2.0f, 1e-3);
    EXPECT_EQ(g.probe->rightPresses, 1);
    EXPECT_EQ(g.probe->keys, (std::vector<std::string>{"Space", "W"}));
    EXPECT_FALSE(g.engine->input().button(0));
    EXPECT_FALSE(g.engine->input().key("W"));
}

TEST(Automation, BadLinesRefuseTheScriptBeforeAnyFrameRuns) {
    // The limit itself is allowed, as the parser test shows with 86400; 86400.5 is already too
    // much.
    const std::string tooLong = "s is more than the longest time, 86400 s (one day)";
    struct Case {
        // A std::string with an explicit length can carry the zero byte in one of the scripts: 6
        // characters, the zero, 7 more and the newline make 15. A plain C string would end at the
        // zero.
        std::string script;
        std::string message;
    } cases[] = {
        {"wait 1\nfly away\nwait 1\n", "script:2: unknown command \"fly\""},
        {"wait soon\n", "script:1: wait: not a number of seconds: soon"},
        {"wait -1\n", "script:1: wait: not a number of seconds: -1"},
        {"wait 0x10\n", "script:1: wait: not a number of seconds: 0x10"},
        {"wait 1e12\n", "script:1: wait: not a number of seconds: 1e12"},
        {"wait 1e300\n", "script:1: wait: not a number of seconds: 1e300"},
        {"wait inf\n", "script:1: wait: not a number of seconds: inf"},
        {"wait nan\n", "script:1: wait: not a number of seconds: nan"},
        {"wait 40000000\n", "script:1: wait: 40000000 " + tooLong},
        {"wait 86400.5\n", "script:1: wait: 86400.5 " + tooLong},
        {std::string("wait 1\0garbage\n", 15), "script:1: a control character in the line (a script is plain text)"},
        {"wait 1\n\x7f\n", "script:2: a control character in the line (a script is plain text)"},
        {"press 1\n", "script:1: usage: press X Y"},
        {"press 1 2e3\n", "script:1: press: X and Y must be numbers"},
        {"key\n", "script:1: usage: key NAME"},
        {"key NoSuchKey\n", "script:1: key: unknown key \"NoSuchKey\" (A-Z, 0-9, F1-F12, Escape, Space, Return, Up, Down, Left, Right, Tab, Backspace)"},
        {"key F13\n", "script:1: key: unknown key \"F13\" (A-Z, 0-9, F1-F12, Escape, Space, Return, Up, Down, Left, Right, Tab, Backspace)"},
        {"key space\n", "script:1: key: unknown key \"space\" (A-Z, 0-9, F1-F12, Escape, Space, Return, Up, Down, Left, Right, Tab, Backspace)"},
        {"dump\n", "script:1: usage: dump FILE"},
        {"rpress now\n", "script:1: usage: rpress"},
    };
    // Each script gets a new Game, so frame 0 is the true starting point. The first script has a
    // good wait ahead of its bad line, and even that must not run.
    for (const Case& c : cases) {
        Game g;
        EXPECT_FALSE(g.runner->run(c.script)) << c.script;
        EXPECT_EQ(g.runner->error(), c.message);
        EXPECT_EQ(g.engine->frame(), 0u) << "a refused script runs nothing: " << c.script;
    }
}

TEST(Automation, TheParserKeepsCommandsWithTheirLinesAndTakesPlainDecimals) {
    ParsedScript script = app::parseScript("# start\n\nwait 2.5\r\n  key F12\t\npress -1 .5\nwait 86400\n",
                                           app::engineCommandSyntax(), "s");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.lines.size(), 4u);
    EXPECT_EQ(script.lines[0].number, 3);
    EXPECT_EQ(script.lines[0].args, std::vector<std::string>{"2.5"});
    EXPECT_EQ(script.lines[1].command, "key");
    EXPECT_EQ(script.lines[1].args, std::vector<std::string>{"F12"});
    EXPECT_EQ(script.lines[2].args, (std::vector<std::string>{"-1", ".5"}));
    EXPECT_EQ(script.lines[3].number, 6);
    // A point or a sign without a digit is no number, although ".5" and "-1" are accepted above.
    EXPECT_FALSE(app::parseScript("wait .\n", app::engineCommandSyntax()).ok());
    EXPECT_FALSE(app::parseScript("wait +\n", app::engineCommandSyntax()).ok());
}


// A pipe, a link and a device must each be refused and left as they are, while a regular file is
// replaced.
TEST(Automation, DumpsAndScreenshotsGoOnlyToRegularFiles) {
    testsupport::ScratchDir tmp("rootstock-automation");
    auto kept = tmp.path() / "kept.json";
    ASSERT_TRUE(files::writeAtomic(kept, "old"));
    auto fifo = tmp.path() / "pipe", link = tmp.path() / "link", device = tmp.path() / "null";
    // Opening a pipe for writing normally waits until someone reads it, so a command that failed
    // to check first could hang here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink(kept, link);
    // Without the rights to make a device node this fails, and that one target is skipped below.
    bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // needs root
    for (const char* command : {"dump", "screenshot"}) {
        for (const auto& target : {fifo, link, device}) {
            if (target == device && !haveDevice) continue;
            Game g;
            // symlink_status looks at the link itself and not its target, so a link replaced by a
            // regular file would be noticed.
            auto type = std::filesystem::symlink_status(target).type();
            std::string line = std::string(command) + " " + target.string() + "\n";
            EXPECT_FALSE(g.runner->run(line)) << line;
            EXPECT_EQ(g.runner->error(),
                      "script:1: " + std::string(command) + ": cannot write " + target.string() + ": not a regular file");
            EXPECT_EQ(std::filesystem::symlink_status(target).type(), type) << line;
        }
    }
    // The link points to this file, so unchanged contents show that nothing was written through
    // it.
    EXPECT_EQ(files::readAll(kept), "old");
    Game g;
    ASSERT_TRUE(g.runner->run("dump " + kept.string() + "\nscreenshot " + (tmp.path() / "new.png").string() + "\n"))
        << g.runner->error();
    EXPECT_NE(files::readAll(kept), "old") << "a regular file is replaced";
    auto png = files::readAll(tmp.path() / "new.png");
    ASSERT_TRUE(png);
    // The first eight bytes of every PNG file are this fixed signature.
    EXPECT_EQ(png->substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The entries are kept.json, pipe, link and new.png, which makes 4, and the device makes 5
    // where it could be created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), haveDevice ? 5 : 4)
        << "no temporary file is left";
}

// Asks the mixer for a sound every frame, and for one other sound on its first frame only.
class Chirper : public Component {
public:
    void update() override {
        Mixer& m = engine().backend().mixer();
        if (first) m.playOneShot({}, "Sounds/first", 1);
        first = false;
        // The volume carries the frame number, so each record shows which frame asked for it. A
        // float holds whole numbers of this size exactly.
        m.playOneShot({}, "Sounds/tick", static_cast<float>(engine().frame()));
    }
    bool first = true;
};

// 300 s at 60 frames each are 18000 ticks, and the single other sound makes 18001 requests. The
// count covers them all, while the number of records stays between kKept and twice that.
TEST(Automation, ALongRunKeepsTheSoundRecordsBounded) {
    Game g;
    g.engine->registry().add<Chirper>("Chirper");
    g.engine->scene().createObject("Chirper").addComponent<Chirper>();
    ASSERT_TRUE(g.runner->run("wait 300\n")) << g.runner->error();  // 18000 frames
    const RecordingMixer& mixer = g.backend->recordingMixer();
    EXPECT_LE(mixer.records().size(), 2 * RecordingMixer::kKept);
    EXPECT_GE(mixer.records().size(), RecordingMixer::kKept);
    EXPECT_EQ(mixer.requestCount(), 18001u);
    ASSERT_FALSE(mixer.records().empty());
    // The latest requests are kept, in order, up to the last one.
    EXPECT_EQ(mixer.records().back().volume, static_cast<float>(g.engine->frame()));
    // Each volume is one more than the one before, which shows that no request is lost or out of
    // order among those kept.
    for (size_t i = 1; i < mixer.records().size(); ++i)
        ASSERT_EQ(mixer.records()[i].volume, mixer.records()[i - 1].volume + 1) << i;
    EXPECT_TRUE(mixer.played("Sounds/first")) << "a clip played long ago is still known to have played";
    EXPECT_FALSE(mixer.played("Sounds/never"));
}

TEST(Automation, DumpListsActiveObjectsWithTheirFields) {
    Game g;
    testsupport::ScratchDir tmp("rootstock-automation");
    auto file = tmp / "dump.json";
    g.engine->scene().find("Wall")->setActive(false);
    ASSERT_TRUE(g.runner->run("wait 0.5\ndump " + file.string() + "\n")) << g.runner->error();
    auto text = files::readAll(file);
    ASSERT_TRUE(text);
    Json j = Json::parse(*text);
    EXPECT_NEAR(j["time"].get<double>(), 0.5, 1e-4);
    EXPECT_EQ(j["timeScale"], 1.0);
    bool sawRunner = false;
    for (auto& o : j["objects"]) {
        EXPECT_NE(o["name"], "Wall") << "inactive objects are not dumped";
        if (o["name"] == "Runner") {
            sawRunner = true;
            EXPECT_EQ(o["path"], "Runner");
            // The runner starts at x = -3 and moves at speed 2, so after half a second it should
            // be at -2.
            EXPECT_NEAR(o["position"][0].get<float>(), -3 + 2 * 0.5, 1e-3);
            EXPECT_EQ(o["components"]["SmokeMover"]["speed"], 2.0);
            EXPECT_TRUE(o["components"].contains("CircleCollider"));
        }
    }
    EXPECT_TRUE(sawRunner);
}

// The result is the dumped state together with five numbers drawn after the script, so a generator
// that was used differently shows even when the objects look the same. For different seeds only
// the draws have to differ.
TEST(Automation, SameSeedAndScriptGiveTheSameState) {
    auto run = [](uint64_t seed) {
        Game g(seed);
        std::vector<int> draws;
        g.runner->run("wait 2\npress 0 0\nwait 1\n");
        for (int i = 0; i < 5; ++i) draws.push_back(g.engine->random().range(0, 1000));
        return std::make_pair(app::dumpState(*g.engine).dump(), draws);
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7).second, run(8).second);
}

// The bad command stands on the second line, after a valid one, and the program must still name it
// and exit with code 3.
TEST(Automation, TheProgramExitsNonZeroOnABadScript) {
    testsupport::ScratchDir tmp("rootstock-automation");
    auto script = tmp.write("bad_script.txt", "wait 0.1\nteleport\n");
    auto run = testsupport::runRootstock("--headless --scene Smoke --script " + script.string(), true);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.output.find("unknown command \"teleport\""), std::string::npos) << run.output;
}

}  // namespace
