/*
 * Compares a frame with the last one admitted and, when anything differs or the gate is stale,
 * keeps a copy as the new reference.
 */
#include "backend/sdl/repaint_gate.h"

namespace engine {

bool RepaintGate::admit(const DrawCommands& frame, int outputWidth, int outputHeight, uint64_t textureGeneration) {
    if (!stale_ && outputWidth == width_ && outputHeight == height_ && textureGeneration == generation_ && frame == shown_)
        return false;
    shown_ = frame;
    width_ = outputWidth;
    height_ = outputHeight;
    generation_ = textureGeneration;
    stale_ = false;
    return true;
}

}  // namespace engine
