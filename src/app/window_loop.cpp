#include "app/window_loop.h"

#include <SDL.h>

#include "backend/sdl/sdl_backend.h"
#include "engine.h"

namespace app {

void runWindow(engine::Engine& e, engine::SdlBackend& backend, long maxSteps, const std::function<void()>& beforeStep) {
    constexpr double kStep = engine::Engine::kFixedStep;
    constexpr int kMaxRealStepsPerFrame = 5;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;
    long stepped = 0;
    while (!e.quitRequested() && (maxSteps < 0 || stepped < maxSteps)) {
        Uint64 now = SDL_GetPerformanceCounter();
        // At game speed n every second of real time owes n seconds of fixed steps.
        owed += static_cast<double>(now - last) / frequency * e.stepsPerStep();
        last = now;
        backend.pumpEvents();
        const int maxStepsPerFrame = kMaxRealStepsPerFrame * e.stepsPerStep();
        int steps = 0;
        while (owed >= kStep && steps < maxStepsPerFrame && (maxSteps < 0 || stepped < maxSteps)) {
            if (beforeStep) beforeStep();
            e.step();
            owed -= kStep;
            ++steps;
            ++stepped;
        }
        if (steps == maxStepsPerFrame) owed = 0;  // behind: drop the debt instead of racing
        e.render();
        if (steps == 0) SDL_Delay(1);
    }
}

}  // namespace app
