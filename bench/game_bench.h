// The real game for the game cases (lawn, siege, level 2): headless, seed 1, at its menu, driven by
// the same script commands as `rootstock --headless`, with the engine's figures of each frame phase
// added up over the timed frames.
#pragma once

#include <memory>
#include <string>

#include "engine.h"

namespace app {
class ScriptRunner;
}
namespace engine {
class HeadlessBackend;
}

namespace bench {

class BenchGame {
public:
    BenchGame();
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // False when the menu scene would not load; nothing else can run then.
    bool ready() const { return ready_; }
    engine::Engine& engine() { return *engine_; }
    // Runs script lines (the game's and the lawn's commands) with the game's own warnings quieted;
    // false with `error` set when a line fails.
    bool run(const std::string& script, std::string& error);
    // Ends the scripted run, which prints the game's own line "result: ..."; a case calls it before
    // its summary so that the summary stays its last line.
    void close();

private:
    engine::HeadlessBackend* headless_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::ScriptRunner> runner_;
    bool ready_ = false;
};

// Every cell of the five rows of a running level holding a three-socket pea root ("PeaRoot2") with a
// pea head in each of its three sockets, planted as a player would: three root cards on a cell,
// then a head card on each of three quarters. Sun is set first so that no card is refused.
std::string fullLawnScript();

// Frame phases added up over timed frames.
class PhaseTotals {
public:
    void add(const engine::FrameStats& s);
    // One line: the mean milliseconds of each phase and its share of `wallMs` (the timed frames'
    // whole time), "other" being the time outside the engine's phases.
    void print(const char* prefix, double wallMs, long frames) const;

private:
    engine::FrameStats sum_;
};

}  // namespace bench
