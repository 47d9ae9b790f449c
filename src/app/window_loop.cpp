#include "app/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "backend/sdl/sdl_backend.h"
#include "engine.h"
#include "io/log.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kProgramStart = Clock::now();  // set before main() runs

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// ROOTSTOCK_FRAME_STATS=1: a log line every five seconds with the steps run and the frames drawn and
// left undrawn, and one when the first frame reaches the screen.
class FrameStats {
public:
    explicit FrameStats(const engine::SdlBackend& backend) : backend_(backend) {
        const char* v = std::getenv("ROOTSTOCK_FRAME_STATS");
        on_ = v && *v && std::string(v) != "0";
    }
    void afterFrame(long stepped) {
        if (!on_) return;
        if (!firstSeen_ && backend_.presentedFrames() > 0) {
            firstSeen_ = true;
            engine::log::info("window: the first frame was on screen {:.3f} s after the program started",
                              secondsSince(kProgramStart));
        }
        double span = secondsSince(since_);
        if (span < 5) return;
        long drawn = backend_.presentedFrames() - drawn_, unchanged = backend_.unchangedFrames() - unchanged_;
        engine::log::info("window: in {:.1f} s, {} steps, {} frames drawn ({:.1f} a second), {} unchanged and not drawn", span,
                          stepped - stepped_, drawn, static_cast<double>(drawn) / span, unchanged);
        since_ = Clock::now();
        stepped_ = stepped;
        drawn_ = backend_.presentedFrames();
        unchanged_ = backend_.unchangedFrames();
    }

private:
    const engine::SdlBackend& backend_;
    bool on_ = false, firstSeen_ = false;
    Clock::time_point since_ = Clock::now();
    long stepped_ = 0, drawn_ = 0, unchanged_ = 0;
};

}  // namespace

void runWindow(engine::Engine& e, engine::SdlBackend& backend, long maxSteps, const std::function<void()>& beforeStep) {
    constexpr double kStep = engine::Engine::kFixedStep;
    constexpr int kMaxRealStepsPerFrame = 5;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double framePeriod = 1.0 / backend.refreshRate();
    FrameStats stats(backend);
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;
    long stepped = 0;
    while (!e.quitRequested() && (maxSteps < 0 || stepped < maxSteps)) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        // At game speed n every second of real time owes n seconds of fixed steps.
        owed += static_cast<double>(frameStart - last) / frequency * e.stepsPerStep();
        last = frameStart;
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
        // Only a step or the window itself can change what shows; the back end draws only a changed frame.
        if (steps > 0 || backend.repaintDue()) e.render();
        stats.afterFrame(stepped);
        // Sleep until the next step is due, and at least until the display's next frame (at game speed n,
        // n steps are due a frame); a frame that was presented may have waited for vsync already.
        Uint64 now = SDL_GetPerformanceCounter();
        double untilStep = (kStep - owed) / e.stepsPerStep() - static_cast<double>(now - last) / frequency;
        double untilFrame = framePeriod - static_cast<double>(now - frameStart) / frequency;
        double wait = std::max(untilStep, untilFrame);
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(std::min(wait, framePeriod)));
    }
}

}  // namespace app
