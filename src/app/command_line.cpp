#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/asset_lint.h"
#include "app/automation.h"
#include "app/game_commands.h"
#include "app/lawn_commands.h"
#include "app/game_registration.h"
#include "app/smoke_scene.h"
#include "app/window_loop.h"
#include "backend/sdl/sdl_backend.h"
#include "backend/headless/headless_backend.h"
#include "engine.h"
#include "io/files.h"
#include "io/log.h"
#include "resources/resources.h"

namespace app {

std::optional<int> parseCommandLine(int argc, char** argv, Options& out) {
    CLI::App cli{"Rootstock, a lane-defence game"};
    cli.add_flag("--headless", out.headless, "Run without a window (automation, tests)");
    cli.add_option("--seed", out.seed, "Seed of the random source");
    cli.add_option("--scene", out.scene, "Scene to start in (default: the first scene)");
    cli.add_option("--script", out.script, "Automation script to run (headless)");
    cli.add_option("--seconds", out.seconds, "Headless run length without a script");
    cli.add_option("--screenshot", out.screenshot, "Headless: write a PNG of the frame at --at seconds and stop");
    cli.add_option("--at", out.at, "Seconds into the run for --screenshot");
    cli.add_flag("--lint", out.lint, "Check every asset and print the problems found");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return std::nullopt;
}

namespace {

const char* firstScene(engine::Engine& e) {
    return e.resources().exists(engine::AssetKind::Scene, "Scenes/Menu") ? "Menu" : "Smoke";
}

void registerAll(engine::Registry& r) {
    registerSmoke(r);
    game::registerGame(r);
}

}  // namespace

int run(const Options& o) {
    if (o.lint) {
        engine::Engine e;
        registerAll(e.registry());
        std::vector<std::string> problems = lintAssets(e);
        for (auto& p : problems) std::printf("%s\n", p.c_str());
        std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
        return problems.empty() ? 0 : 1;
    }
    if (auto wrong = engine::assetsRootProblem(engine::defaultAssetsRoot())) {
        bool fromEnv = std::getenv("ROOTSTOCK_ASSETS") && *std::getenv("ROOTSTOCK_ASSETS");
        std::fprintf(stderr, "rootstock: %s%s\n", wrong->c_str(), fromEnv ? " (set by ROOTSTOCK_ASSETS)" : "");
        return 2;
    }
    bool headlessRun = o.headless || !o.script.empty() || !o.screenshot.empty();
    std::unique_ptr<engine::Backend> backend;
    engine::HeadlessBackend* headless = nullptr;
    engine::SdlBackend* window = nullptr;
    if (headlessRun) {
        auto b = std::make_unique<engine::HeadlessBackend>();
        headless = b.get();
        backend = std::move(b);
    } else {
        auto b = std::make_unique<engine::SdlBackend>(engine::defaultAssetsRoot());
        if (!b->ok()) {
            std::fprintf(stderr, "rootstock: cannot open a window; run with --headless where there is no display\n");
            return 2;
        }
        window = b.get();
        backend = std::move(b);
    }
    engine::EngineOptions eo;
    eo.seed = o.seed;
    eo.backend = std::move(backend);
    engine::Engine e(std::move(eo));
    registerAll(e.registry());

    std::string scene = o.scene.empty() ? firstScene(e) : o.scene;
    if (!e.loadSceneNow(scene)) {
        std::fprintf(stderr, "rootstock: cannot load scene \"%s\"\n", scene.c_str());
        return 2;
    }
    if (window) {
        runWindow(e, *window);
        return 0;
    }

    if (!o.script.empty()) {
        auto text = engine::files::readAll(o.script);
        if (!text) {
            std::fprintf(stderr, "rootstock: cannot read script %s\n", o.script.c_str());
            return 2;
        }
        ScriptRunner runner(e, *headless);
        addGameCommands(runner);
        addLawnCommands(runner);
        if (!runner.run(*text, o.script)) {
            std::fprintf(stderr, "rootstock: %s\n", runner.error().c_str());
            return 3;
        }
    } else if (!o.screenshot.empty()) {
        e.runSeconds(o.at);
        if (!headless->screenshot(e, o.screenshot)) return 4;
    } else {
        e.runSeconds(o.seconds >= 0 ? o.seconds : 10.0);
    }
    std::printf("frames: %llu, game time: %.3f\n", static_cast<unsigned long long>(e.frame()), e.time().time());
    return 0;
}

}  // namespace app
