/*
 * Runs the game without a window and turns its frame timings into a printed breakdown. A timed
 * case checks ready(), sends in a script to set the scene, then steps the engine itself and adds
 * each frame's stats to a PhaseTotals. It closes the game before printing, since nothing can be
 * scripted after that.
 */
#include "game_bench.h"

#include <spdlog/spdlog.h>

#include <cstdio>

#include "app/automation.h"
#include "app/game_commands.h"
#include "app/game_registration.h"
#include "app/lawn_commands.h"
#include "backend/headless/headless_backend.h"

namespace bench {

BenchGame::BenchGame() {
    auto backend = std::make_unique<engine::HeadlessBackend>();
    headless_ = backend.get();
    engine::EngineOptions eo;
    eo.seed = 1;
    // The engine becomes the backend's owner here, so headless_ is taken beforehand and only
    // borrows it.
    eo.backend = std::move(backend);
    engine_ = std::make_unique<engine::Engine>(std::move(eo));
    game::registerGame(*engine_);
    ready_ = engine_->loadSceneNow("Menu");
    runner_ = std::make_unique<app::ScriptRunner>(*engine_, *headless_);
    app::addGameCommands(*runner_);
    app::addLawnCommands(*runner_);
}

BenchGame::~BenchGame() { close(); }

// The destructor calls this again, which is harmless because resetting an empty runner does
// nothing. The runner goes before the engine it was built on, and the flush pushes out its last
// line.
void BenchGame::close() {
    runner_.reset();
    std::fflush(stdout);
}

bool BenchGame::run(const std::string& script, std::string& error) {
    if (!runner_) return error = "the run is closed", false;
    auto level = spdlog::get_level();
    // The log level is global to the process, so the previous one is put back after the script.
    spdlog::set_level(spdlog::level::err);
    bool ok = runner_->run(script, "bench");
    spdlog::set_level(level);
    if (!ok) error = runner_->error();
    return ok;
}

// Builds text only; nothing is planted until run() gets it. The 45 cells take 135 root cards and
// 135 head cards.
std::string fullLawnScript() {
    constexpr int kRows = 5, kColumns = 9;
    std::string s = "sun 100000\n";
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            std::string cell = "cell " + std::to_string(r) + " " + std::to_string(c);
            // The replaced root leaves at the end of its frame; the next card goes on its successor.
            for (int i = 0; i < 3; ++i) s += "card PeaRoot\n" + cell + "\nwait 0.05\n";
            for (int q = 0; q < 3; ++q) s += "card PeaHead\n" + cell + " " + std::to_string(q) + "\n";
        }
    return s;
}

// A phase has to be summed here and listed in print(), or its time shows up under "other".
void PhaseTotals::add(const engine::FrameStats& s) {
    sum_.inputMs += s.inputMs;
    sum_.layoutMs += s.layoutMs;
    sum_.pointerMs += s.pointerMs;
    sum_.startMs += s.startMs;
    sum_.tickMs += s.tickMs;
    sum_.timersMs += s.timersMs;
    sum_.animationMs += s.animationMs;
    sum_.physicsMs += s.physicsMs;
    sum_.destroyMs += s.destroyMs;
}

// With 600 frames, 1200 ms of wall time and 300 ms in a phase, that phase prints as 0.500 (25%).
// Zero frames or zero wall time prints nothing, which avoids dividing by zero.
void PhaseTotals::print(const char* prefix, double wallMs, long frames) const {
    if (frames <= 0 || wallMs <= 0) return;
    struct Phase {
        const char* name;
        double ms;
    };
    const Phase phases[] = {{"input", sum_.inputMs},   {"ui layout", sum_.layoutMs},   {"pointer", sum_.pointerMs},
                            {"starts", sum_.startMs},  {"ticks", sum_.tickMs},         {"timers", sum_.timersMs},
                            {"animation", sum_.animationMs}, {"physics", sum_.physicsMs}, {"destroy", sum_.destroyMs}};
    double inside = 0;
    std::printf("%s:", prefix);
    for (const Phase& p : phases) {
        inside += p.ms;
        std::printf(" %s %.3f (%.0f%%)", p.name, p.ms / static_cast<double>(frames), 100 * p.ms / wallMs);
    }
    double other = wallMs - inside;
    std::printf(" other %.3f (%.0f%%) ms\n", other / static_cast<double>(frames), 100 * other / wallMs);
}

}  // namespace bench
