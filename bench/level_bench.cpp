// Level 2: a whole defended level on the real game, headless, seed 1, as the defended-level test
// plays it: wall-nuts carrying pea heads in the first three columns of every row, then the level runs to
// its result. Timed from the level's start (its scene loading) to the frame of its win; the line is
// game time against wall time. A level that does not end in a win prints how it ended instead.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bench_cases.h"
#include "game_bench.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

std::string defenceScript() {
    std::string s = "sun 50000\n";
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            std::string cell = "cell " + std::to_string(row) + " " + std::to_string(col) + "\n";
            s += "card WallNut\n" + cell + "card PeaHead\n" + cell;
        }
    return s;
}

}  // namespace

namespace {

struct LevelRun {
    bool won = false;
    std::string error;
    double gameSeconds = 0, wallMs = 0;
    long frames = 0;
};

LevelRun playLevel() {
    LevelRun run;
    BenchGame game;
    if (!game.ready()) {
        run.error = "cannot load the menu scene";
        return run;
    }
    engine::Engine& e = game.engine();
    const double gameStart = e.time().time();
    const uint64_t frameStart = e.frame();
    auto t0 = Clock::now();
    run.won = game.run("level 2\nuntil fight\n" + defenceScript() + "until win 900\n", run.error);
    run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    run.gameSeconds = e.time().time() - gameStart;
    run.frames = static_cast<long>(e.frame() - frameStart);
    return run;
}

}  // namespace

void runLevelBench(const BenchOptions& /*options*/) {
    // The same game three times over (a fixed seed plays it alike); the fastest run is the figure,
    // the others show how much the machine's load moved it.
    constexpr int kRuns = 3;
    LevelRun runs[kRuns];
    for (LevelRun& run : runs) {
        run = playLevel();
        if (!run.won) {
            std::printf("level 2: not won: %s\n", run.error.c_str());
            return;
        }
    }
    LevelRun best = runs[0];
    std::printf("level 2: runs");
    for (const LevelRun& run : runs) {
        std::printf(" %.3f s", run.wallMs / 1000);
        if (run.wallMs < best.wallMs) best = run;
    }
    std::printf("\nlevel 2: %ld frames, mean frame %.3f ms (fastest run)\n", best.frames,
                best.wallMs / static_cast<double>(best.frames));
    std::printf("level 2: %.1f s game in %.3f s, %.0f\u00d7 real time\n", best.gameSeconds, best.wallMs / 1000,
                best.wallMs > 0 ? best.gameSeconds * 1000 / best.wallMs : 0.0);
}

}  // namespace bench
