// Lawn: the real game, headless, with a fixed seed: level 2 started through the automation
// commands, every cell of the five rows holding a three-socket pea root ("PeaRoot2") with pea heads
// in sockets 0, 1 and 2, planted as a player would (three root cards on a cell, then a head card on
// each of three quarters). Then 20 s of game time are timed, and the ratio of game time to wall time
// and the mean frame are printed, with the physics step's share of the frame.
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/automation.h"
#include "app/game_commands.h"
#include "app/game_registration.h"
#include "app/lawn_commands.h"
#include "backend/headless/headless_backend.h"
#include "bench_cases.h"
#include "engine.h"
#include "physics/physics.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 5, kColumns = 9;
constexpr int kHeadQuarters[] = {0, 1, 2};
constexpr double kTimedSeconds = 20;

std::string fullLawnScript() {
    std::string s = "level 2\nuntil fight\nsun 100000\n";
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            std::string cell = "cell " + std::to_string(r) + " " + std::to_string(c);
            // The replaced root leaves at the end of its frame; the next card goes on its successor.
            for (int i = 0; i < 3; ++i) s += "card PeaRoot\n" + cell + "\nwait 0.05\n";
            for (int q : kHeadQuarters) s += "card PeaHead\n" + cell + " " + std::to_string(q) + "\n";
        }
    return s;
}

}  // namespace

void runLawnBench(const BenchOptions& /*options*/) {
    auto backend = std::make_unique<engine::HeadlessBackend>();
    engine::HeadlessBackend& headless = *backend;
    engine::EngineOptions eo;
    eo.seed = 1;
    eo.backend = std::move(backend);
    engine::Engine e(std::move(eo));
    game::registerGame(e.registry());
    if (!e.loadSceneNow("Menu")) {
        std::printf("lawn: cannot load the menu scene; not measured\n");
        return;
    }
    {
        // The game's own warnings while it sets up are not the benchmark's output.
        auto level = spdlog::get_level();
        spdlog::set_level(spdlog::level::err);
        app::ScriptRunner runner(e, headless);
        app::addGameCommands(runner);
        app::addLawnCommands(runner);
        bool planted = runner.run(fullLawnScript(), "lawn");
        spdlog::set_level(level);
        if (!planted) {
            std::printf("lawn: planting failed: %s; not measured\n", runner.error().c_str());
            return;
        }
    }

    const long frames = app::framesIn(kTimedSeconds);
    double followMs = 0, worldMs = 0, deliverMs = 0;
    auto t0 = Clock::now();
    for (long i = 0; i < frames; ++i) {
        e.step();
        const engine::PhysicsStepStats& s = e.physics().lastStepStats();
        followMs += s.followMs;
        worldMs += s.worldMs;
        deliverMs += s.deliverMs;
    }
    double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    double gameMs = static_cast<double>(frames) * engine::Engine::kFixedStep * 1000.0;
    const double n = static_cast<double>(frames);
    std::printf("lawn: level 2, %d cells of PeaRoot2 with 3 PeaHeads each, %zu colliders; %ld frames timed\n",
                kRows * kColumns, e.physics().bodyCount(), frames);
    std::printf("lawn: physics step %.3f ms (follow %.3f, Box2D %.3f, deliver %.3f), rest of the frame %.3f ms\n",
                (followMs + worldMs + deliverMs) / n, followMs / n, worldMs / n, deliverMs / n,
                (wallMs - followMs - worldMs - deliverMs) / n);
    std::printf("lawn: full lawn %.0fx real time (frame %.3f ms)\n", wallMs > 0 ? gameMs / wallMs : 0.0, wallMs / n);
}

}  // namespace bench
