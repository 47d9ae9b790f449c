// Backend: what the engine needs of a platform — input events, a mixer, and drawing. Two exist:
// headless (scripted input, a mixer that records what played, offscreen drawing for screenshots)
// and SDL2 (a window, a real mixer, real events). Everything above this interface is the same.
#pragma once

#include <vector>

#include "input/input.h"

namespace engine {

class Engine;
class Mixer;
class HandleTable;
class Time;

class Backend {
public:
    virtual ~Backend() = default;
    // Appends the events that arrived since the last frame.
    virtual void pollInput(std::vector<InputEvent>& events) = 0;
    virtual Mixer& mixer() = 0;
    // The engine hands over its clock and its handle table once, before the first frame, to back ends
    // that record what they were asked (the time it came at, and whose request it was).
    virtual void bind(const Time& /*clock*/, const HandleTable& /*handles*/) {}
    // Called at the end of a frame; draws if this back end draws.
    virtual void present(Engine& /*engine*/) {}
    virtual bool closeRequested() const { return false; }
};

}  // namespace engine
