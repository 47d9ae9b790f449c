// Benchmark cases. Each case builds its own scene, times it and prints what it measured; the last line
// a case prints is its summary. bench/main.cpp lists every case in the order they run.
#pragma once

#include <algorithm>
#include <cstdint>

namespace bench {

// A small fixed generator, so every run and every machine builds the same scene.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    float between(float lo, float hi) { return lo + (hi - lo) * next(); }
    int below(int n) { return std::min(n - 1, static_cast<int>(next() * static_cast<float>(n))); }

private:
    uint32_t state_;
};

struct BenchOptions {
    int warmupFrames = 120;  // run before timing starts
    int frames = 600;        // timed
};

struct BenchCase {
    const char* name;
    void (*run)(const BenchOptions&);
};

// bench/stress_bench.cpp: a crowd of moving triggers through whole engine frames, against bare Box2D
// doing the same physics work (move, contact update, sorted delivery).
void runStressBench(const BenchOptions& options);

// bench/render_bench.cpp: N sprites through the scene renderer, against bare SDL_RenderCopyEx.
void runRenderBench(const BenchOptions& options);

// bench/lawn_bench.cpp: the real game's level 2 with every cell of the lawn planted, headless.
void runLawnBench(const BenchOptions& options);

// bench/siege_bench.cpp: the full lawn under 150 zombies, the mean frame of the full fight.
void runSiegeBench(const BenchOptions& options);
void runGrowthBench(const BenchOptions& options);

// bench/level_bench.cpp: a whole defended level 2, from its start to its win, against the wall clock.
void runLevelBench(const BenchOptions& options);

// bench/levels_bench.cpp: every defended level the same way; the slowest is the figure.
void runLevelsBench(const BenchOptions& options);

}  // namespace bench
