// Level 2: a whole defended level on the real game, headless, seed 1, as the defended-level test
// plays it: pea roots with pea heads in the first three columns of every row, then the level runs to
// its result. Timed from the level's start (its scene loading) to the frame of its win; the line is
// game time against wall time. A level that does not end in a win prints how it ended instead.
#include <chrono>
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
            s += "card PeaRoot\n" + cell + "card PeaHead\n" + cell;
        }
    return s;
}

}  // namespace

void runLevelBench(const BenchOptions& /*options*/) {
    BenchGame game;
    if (!game.ready()) {
        std::printf("level 2: cannot load the menu scene; not measured\n");
        return;
    }
    engine::Engine& e = game.engine();
    const double gameStart = e.time().time();
    std::string error;
    auto t0 = Clock::now();
    bool won = game.run("level 2\nuntil fight\n" + defenceScript() + "until win 900\n", error);
    double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    const double gameSeconds = e.time().time() - gameStart;
    const auto frames = static_cast<long>(e.frame());
    game.close();
    if (!won) {
        std::printf("level 2: not won: %s\n", error.c_str());
        return;
    }
    std::printf("level 2: %ld frames, mean frame %.3f ms\n", frames, wallMs / static_cast<double>(frames));
    std::printf("level 2: %.1f s game in %.3f s, %.0fx real time\n", gameSeconds, wallMs / 1000,
                wallMs > 0 ? gameSeconds * 1000 / wallMs : 0.0);
}

}  // namespace bench
