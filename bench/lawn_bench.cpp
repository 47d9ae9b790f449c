// Lawn: the real game, headless, with a fixed seed: level 2 started through the automation
// commands, every cell of the five rows holding a three-socket pea root ("PeaRoot2") with pea heads
// in sockets 0, 1 and 2, planted as a player would (three root cards on a cell, then a head card on
// each of three quarters). Then 20 s of game time are timed, and the ratio of game time to wall time
// and the mean frame are printed, with the physics step's share of the frame and the frame's phases.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/automation.h"
#include "bench_cases.h"
#include "game_bench.h"
#include "physics/physics.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTimedSeconds = 20;

}  // namespace

void runLawnBench(const BenchOptions& /*options*/) {
    BenchGame game;
    if (!game.ready()) {
        std::printf("lawn: cannot load the menu scene; not measured\n");
        return;
    }
    std::string error;
    if (!game.run("level 2\nuntil fight\n" + fullLawnScript(), error)) {
        std::printf("lawn: planting failed: %s; not measured\n", error.c_str());
        return;
    }
    engine::Engine& e = game.engine();
    e.setTimed(true);

    const long frames = app::framesIn(kTimedSeconds);
    double followMs = 0, worldMs = 0, deliverMs = 0;
    PhaseTotals phases;
    auto t0 = Clock::now();
    for (long i = 0; i < frames; ++i) {
        e.step();
        const engine::PhysicsStepStats& s = e.physics().lastStepStats();
        followMs += s.followMs;
        worldMs += s.worldMs;
        deliverMs += s.deliverMs;
        phases.add(e.lastFrameStats());
    }
    double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    double gameMs = static_cast<double>(frames) * engine::Engine::kFixedStep * 1000.0;
    const double n = static_cast<double>(frames);
    const size_t colliders = e.physics().bodyCount();
    game.close();
    std::printf("lawn: level 2, 45 cells of PeaRoot2 with 3 PeaHeads each, %zu colliders; %ld frames timed\n",
                colliders, frames);
    std::printf("lawn: physics step %.3f ms (follow %.3f, Box2D %.3f, deliver %.3f), rest of the frame %.3f ms\n",
                (followMs + worldMs + deliverMs) / n, followMs / n, worldMs / n, deliverMs / n,
                (wallMs - followMs - worldMs - deliverMs) / n);
    phases.print("lawn: phases, mean ms", wallMs, frames);
    std::printf("lawn: full lawn %.0fx real time (frame %.3f ms)\n", wallMs > 0 ? gameMs / wallMs : 0.0, wallMs / n);
}

}  // namespace bench
