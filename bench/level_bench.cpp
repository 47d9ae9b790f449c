// Level 2: a whole defended level on the real game (see level_run.h), three times; the fastest run
// is the figure, the others show how much the machine's load moved it. A level that does not end in
// a win prints how it ended instead.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bench_cases.h"
#include "core/scene.h"
#include "game_bench.h"
#include "level_play/game_management.h"
#include "level_run.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// Each of the 15 cells gets its nut first, and the head is then played on the same cell.
std::string defenceScript() {
    std::string s = "sun 50000\n";
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            std::string cell = "cell " + std::to_string(row) + " " + std::to_string(col) + "\n";
            s += "card WallNut\n" + cell + "card PeaHead\n" + cell;
        }
    return s;
}

// Every call builds a fresh game, so no state carries over between runs. A failure before the
// fight returns early with `played` false and the timings still zero.
LevelRun playLevel(int level) {
    LevelRun run;
    BenchGame game;
    if (!game.ready()) {
        run.error = "cannot load the menu scene";
        return run;
    }
    engine::Engine& e = game.engine();
    // The clocks start after the game is built, so engine start-up is left out while level loading
    // and planting are counted.
    const double gameStart = e.time().time();
    const uint64_t frameStart = e.frame();
    auto t0 = Clock::now();
    std::string error;
    if (!game.run("level " + std::to_string(level) + "\nuntil fight\n" + defenceScript(), error)) {
        run.error = error;
        return run;
    }
    // A false result here can be a loss or a script that ran out of time, so the game's own lost
    // flag is asked below. Only when neither a win nor a loss is found does the error go into the
    // result.
    run.won = game.run("until win 900\n", error);
    run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    run.gameSeconds = e.time().time() - gameStart;
    run.frames = static_cast<long>(e.frame() - frameStart);
    engine::GameObject* o = e.scene().find("Game Management");
    auto* gm = o ? o->getComponent<game::GameManagement>() : nullptr;
    run.played = run.won || (gm && gm->lost());
    if (!run.played) run.error = error;
    return run;
}

// Runs of 2100, 1900 and 2000 ms append "2.100 s 1.900 s 2.000 s" to `wallTimes` and return the
// second. Lost runs compete on time too, since they count as played.
LevelRun fastestOf(int level, int runs, std::string* wallTimes) {
    LevelRun best;
    for (int i = 0; i < runs; ++i) {
        LevelRun run = playLevel(level);
        if (!run.played) return run;
        if (wallTimes) {
            char text[32];
            std::snprintf(text, sizeof text, "%s%.3f s", i ? " " : "", run.wallMs / 1000);
            *wallTimes += text;
        }
        // The first run is taken unconditionally because the default wallMs of 0 would beat every
        // real time.
        if (i == 0 || run.wallMs < best.wallMs) best = run;
    }
    return best;
}

void runLevelBench(const BenchOptions& /*options*/) {
    std::string times;
    LevelRun best = fastestOf(2, 3, &times);
    // An unplayed run also has `won` false, so `played` decides between "lost" and the stored
    // error.
    if (!best.won) {
        std::printf("level 2: not won: %s\n", best.played ? "lost" : best.error.c_str());
        return;
    }
    std::printf("level 2: runs %s\n", times.c_str());
    std::printf("level 2: %ld frames, mean frame %.3f ms (fastest run)\n", best.frames,
                best.wallMs / static_cast<double>(best.frames));
    std::printf("level 2: %.1f s game in %.3f s, %.0f\u00d7 real time\n", best.gameSeconds, best.wallMs / 1000,
                best.timesRealTime());
}

}  // namespace bench
