// Siege: the full lawn of the lawn case (level 2, every cell a PeaRoot2 with three pea heads), then
// 150 zombies of the walking kinds in turn (plain, cone, armoured, held armour, vaulting, iced, imps)
// sent in through `spawn`, one per row at a time, round after round, a few frames apart, so that they walk in, take fire and eat their way along all five rows. Once the last one has
// been spawned, 20 s of game time are timed: the mean frame, with the frame's phases and what the
// fight held at the start and the end of the window (zombies alive, colliders). The game decides
// how long anything lives: the figure measures whatever the fight does.
#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/automation.h"
#include "bench_cases.h"
#include "core/scene.h"
#include "game_bench.h"
#include "physics/physics.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 5;
constexpr int kZombies = 150;
constexpr double kTimedSeconds = 20;
// The horn zombie is left out: its calls would change how many zombies the figure is for.
constexpr const char* kKinds[] = {"NormZombie", "ConeZombie", "BucketZombie", "PaperZombie", "DoorZombie",
                                  "PoleZombie", "WornConeZombie", "IceBlockZombie", "Imp", "FlagZombie"};

std::string spawnScript(int zombies = kZombies) {
    std::string s;
    for (int i = 0; i < zombies; ++i) {
        s += std::string("spawn ") + kKinds[i % std::size(kKinds)] + " " + std::to_string(i % kRows) + "\n";
        if (i % kRows == kRows - 1) s += "wait 0.1\n";  // a round of five, then the next a little later
    }
    return s;
}

// Zombies under "Zombie Management" that are not yet being destroyed.
int zombiesPresent(engine::Engine& e) {
    engine::GameObject* parent = e.scene().find("Zombie Management");
    if (!parent) return 0;
    int n = 0;
    for (engine::GameObject* child : parent->children())
        if (child->activeInHierarchy() && !child->destroyRequested()) ++n;
    return n;
}

}  // namespace

void runSiegeBench(const BenchOptions& /*options*/) {
    BenchGame game;
    if (!game.ready()) {
        std::printf("siege: cannot load the menu scene; not measured\n");
        return;
    }
    std::string error;
    if (!game.run("level 2\nuntil fight\n" + fullLawnScript() + spawnScript(), error)) {
        std::printf("siege: setting up failed: %s; not measured\n", error.c_str());
        return;
    }
    engine::Engine& e = game.engine();
    e.setTimed(true);
    const int zombiesAtStart = zombiesPresent(e);
    const size_t collidersAtStart = e.physics().bodyCount();

    const long frames = app::framesIn(kTimedSeconds);
    PhaseTotals phases;
    double collidersSum = 0, changedSum = 0, pairsSum = 0, beginsSum = 0;
    auto t0 = Clock::now();
    for (long i = 0; i < frames; ++i) {
        e.step();
        phases.add(e.lastFrameStats());
        collidersSum += static_cast<double>(e.physics().bodyCount());
        const engine::PhysicsStepStats& ps = e.physics().lastStepStats();
        changedSum += ps.changed;
        pairsSum += ps.contacts;
        beginsSum += ps.begins + ps.ends;
    }
    double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    const double n = static_cast<double>(frames);
    const int zombiesAtEnd = zombiesPresent(e);
    game.close();
    std::printf("siege: level 2 full lawn, %d zombies of %zu kinds spawned; %ld frames timed; zombies %d at the start, %d "
                "at the end; colliders %zu at the start, %.0f on average\n",
                kZombies, std::size(kKinds), frames, zombiesAtStart, zombiesAtEnd, collidersAtStart, collidersSum / n);
    std::printf("siege: per frame on average: %.0f colliders moved, %.0f broad-phase pairs kept, %.1f contacts "
                "begun or ended\n",
                changedSum / n, pairsSum / n, beginsSum / n);
    phases.print("siege: phases, mean ms", wallMs, frames);
    std::printf("siege: frame %.3f ms\n", wallMs / n);
}

// Growth: the same defended lawn with 0, 150 and 600 zombies sent in as the siege sends them, then
// the mean frame of the next 2 s, while nearly all of them still walk: how the frame grows with the
// crowd ("growth: N zombies X ms"; goal: 600 under 1 ms).
void runGrowthBench(const BenchOptions& /*options*/) {
    constexpr double kGrowthSeconds = 2;
    for (int zombies : {0, 150, 600}) {
        BenchGame game;
        std::string error;
        if (!game.ready() || !game.run("level 2\nuntil fight\n" + fullLawnScript() + spawnScript(zombies), error)) {
            std::printf("growth: %d zombies: setting up failed: %s; not measured\n", zombies, error.c_str());
            continue;
        }
        engine::Engine& e = game.engine();
        const long frames = app::framesIn(kGrowthSeconds);
        auto t0 = Clock::now();
        for (long i = 0; i < frames; ++i) e.step();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / static_cast<double>(frames);
        const int present = zombiesPresent(e);
        game.close();
        std::printf("growth: %d zombies %.3f ms (%d still there at the end)\n", zombies, ms, present);
    }
}

}  // namespace bench
