#include "app/automation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/smoke_scene.h"
#include "app/state_dump.h"
#include "backend/headless/headless_backend.h"
#include "core/registry.h"
#include "engine.h"
#include "io/files.h"
#include "render/camera.h"
#include "support/run_program.h"

namespace {

using namespace engine;

// Remembers what the input looked like on the frames something happened.
class InputProbe : public Component {
public:
    std::vector<Vec3> leftPresses;
    int rightPresses = 0;
    std::vector<std::string> keys;
    void update() override {
        Input& in = engine().input();
        if (in.buttonDown(0)) leftPresses.push_back(engine().mainCamera()->screenToWorld(in.pointerScreen()));
        if (in.buttonDown(1)) ++rightPresses;
        for (const char* k : {"Space", "Escape", "W"})
            if (in.keyDown(k)) keys.push_back(k);
    }
};

struct Game {
    HeadlessBackend* backend;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<app::ScriptRunner> runner;
    InputProbe* probe;

    explicit Game(uint64_t seed = 1) {
        auto b = std::make_unique<HeadlessBackend>();
        backend = b.get();
        EngineOptions o;
        o.seed = seed;
        o.backend = std::move(b);
        engine = std::make_unique<Engine>(std::move(o));
        app::registerSmoke(engine->registry());
        engine->registry().add<InputProbe>("InputProbe");
        EXPECT_TRUE(engine->loadSceneNow("Smoke"));
        probe = engine->scene().createObject("Probe").addComponent<InputProbe>();
        runner = std::make_unique<app::ScriptRunner>(*engine, *backend);
    }
};

TEST(Automation, WaitRunsFramesOfOneSixtiethSecond) {
    Game g;
    ASSERT_TRUE(g.runner->run("wait 1\n# a comment\n\nwait 0.5\n")) << g.runner->error();
    EXPECT_EQ(g.engine->frame(), 90u);
    EXPECT_NEAR(g.engine->time().time(), 1.5, 1e-4);
}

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

TEST(Automation, BadLinesStopTheRunAndNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 1\nfly away\nwait 1\n", "script:2: unknown command \"fly\""},
        {"wait soon\n", "script:1: wait: not a number of seconds: soon"},
        {"wait -1\n", "script:1: wait: not a number of seconds: -1"},
        {"press 1\n", "script:1: usage: press X Y"},
        {"key\n", "script:1: usage: key NAME"},
        {"dump\n", "script:1: usage: dump FILE"},
    };
    for (const Case& c : cases) {
        Game g;
        EXPECT_FALSE(g.runner->run(c.script)) << c.script;
        EXPECT_EQ(g.runner->error(), c.message);
        EXPECT_LE(g.engine->frame(), 60u) << "lines after the bad one must not run";
    }
}

TEST(Automation, DumpListsActiveObjectsWithTheirFields) {
    Game g;
    auto file = std::filesystem::temp_directory_path() / "rootstock_dump_test.json";
    g.engine->scene().find("Wall")->setActive(false);
    ASSERT_TRUE(g.runner->run("wait 0.5\ndump " + file.string() + "\n")) << g.runner->error();
    auto text = files::readAll(file);
    ASSERT_TRUE(text);
    Json j = Json::parse(*text);
    std::filesystem::remove(file);
    EXPECT_NEAR(j["time"].get<double>(), 0.5, 1e-4);
    EXPECT_EQ(j["timeScale"], 1.0);
    bool sawRunner = false;
    for (auto& o : j["objects"]) {
        EXPECT_NE(o["name"], "Wall") << "inactive objects are not dumped";
        if (o["name"] == "Runner") {
            sawRunner = true;
            EXPECT_EQ(o["path"], "Runner");
            EXPECT_NEAR(o["position"][0].get<float>(), -3 + 2 * 0.5, 1e-3);
            EXPECT_EQ(o["components"]["SmokeMover"]["speed"], 2.0);
            EXPECT_TRUE(o["components"].contains("CircleCollider"));
        }
    }
    EXPECT_TRUE(sawRunner);
}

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

TEST(Automation, TheProgramExitsNonZeroOnABadScript) {
    auto script = std::filesystem::temp_directory_path() / "rootstock_bad_script.txt";
    std::ofstream(script) << "wait 0.1\nteleport\n";
    auto run = testsupport::runRootstock("--headless --scene Smoke --script " + script.string(), true);
    std::filesystem::remove(script);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.output.find("unknown command \"teleport\""), std::string::npos) << run.output;
}

}  // namespace
