// The window's game loop: fixed simulation steps of 1/60 s as real time asks (at most a few per
// displayed frame, so a stall does not make the game race), at most one drawing per displayed frame
// and only after a step ran or the window asked for one (the back end then draws only a frame that
// changed), until the window closes or, when maxSteps is not negative, that many steps have run.
// Between frames it sleeps until the next step is due rather than spinning. ROOTSTOCK_FRAME_STATS=1
// logs the steps and the frames drawn and left undrawn every five seconds.
#pragma once

#include <functional>

namespace engine {
class Engine;
class SdlBackend;
}  // namespace engine

namespace app {
// `beforeStep`, when given, runs before every fixed step (the automatic player's hand).
void runWindow(engine::Engine& engine, engine::SdlBackend& backend, long maxSteps = -1,
               const std::function<void()>& beforeStep = {});
}
