// The headless back end: input comes from a script queue, sound goes to a recording mixer.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "backend/backend.h"

namespace engine {

class RecordingMixer;

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    // Events delivered at the start of the next frame that is stepped.
    void queueNextFrame(InputEvent e);
    // Events delivered `framesAhead` frames later (0 = the next frame).
    void queue(InputEvent e, size_t framesAhead);

    void pollInput(std::vector<InputEvent>& events) override;
    Mixer& mixer() override;
    RecordingMixer& recordingMixer() { return *mixer_; }

private:
    std::deque<std::vector<InputEvent>> frames_;
    std::unique_ptr<RecordingMixer> mixer_;
};

}  // namespace engine
