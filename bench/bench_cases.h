// Benchmark cases. Each case builds its own scene, times it and prints what it measured; the last line
// a case prints is its summary. bench/main.cpp lists every case in the order they run.
#pragma once

namespace bench {

struct BenchOptions {
    int warmupFrames = 120;  // run before timing starts
    int frames = 600;        // timed
};

struct BenchCase {
    const char* name;
    void (*run)(const BenchOptions&);
};

// bench/stress_bench.cpp: a crowd of moving triggers through whole engine frames, against bare Box2D.
void runStressBench(const BenchOptions& options);

// bench/render_bench.cpp: N sprites through the scene renderer, against bare SDL_RenderCopyEx.
void runRenderBench(const BenchOptions& options);

}  // namespace bench
