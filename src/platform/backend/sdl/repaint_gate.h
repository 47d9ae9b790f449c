// RepaintGate: decides whether the window draws and presents a displayed frame.
// The decision: every displayed frame is recorded (DrawCommands; cheap next to rasterising it) and
// compared with the frame that is on screen: the draw commands (texture, rectangles, turn, flip,
// colour, blend, clip; the camera and the viewport show through them), the window's output size and
// the caches' texture generation. When all are equal the frame is neither drawn nor presented, and the
// loop sleeps to its next step. Comparing the result instead of tracking changes means no drawable,
// clip, tween or widget has to report that it changed: a frame that would look different is never
// missed. What the list cannot see (the window exposed, resized, shown, restored or focused, the
// renderer's textures reset) calls invalidate(), and the next frame is drawn whatever it holds.
// Guarantees: the first frame is always let through; a frame is let through exactly when it differs
// from the last one let through in any of the above, or after invalidate().
#pragma once

#include <cstdint>

#include "backend/sdl/draw_commands.h"

namespace engine {

class RepaintGate {
public:
    // True when `frame` must be drawn; it is then the frame on screen.
    bool admit(const DrawCommands& frame, int outputWidth, int outputHeight, uint64_t textureGeneration);
    // The next frame is drawn whatever it holds.
    void invalidate() { stale_ = true; }
    bool stale() const { return stale_; }

private:
    DrawCommands shown_;
    int width_ = 0, height_ = 0;
    uint64_t generation_ = 0;
    bool stale_ = true;
};

}  // namespace engine
