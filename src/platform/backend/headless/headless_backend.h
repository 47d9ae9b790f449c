// The headless back end: input comes from a script queue, sound goes to a recording mixer.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "backend/backend.h"

namespace engine {

class RecordingMixer;
class OffscreenRenderer;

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
    // What played is stamped with the engine's real time and the path of the source's object.
    void bind(const Time& clock, const HandleTable& handles) override;
    RecordingMixer& recordingMixer() { return *mixer_; }
    // Draws the current frame offscreen (software renderer) and writes it as PNG through
    // files::writeAtomic (so only to a regular file or a new one); false, logged, when it cannot.
    bool screenshot(Engine& engine, const std::string& file);
    // The same, not logged: on failure `why` says what went wrong.
    bool screenshot(Engine& engine, const std::string& file, std::string& why);

private:
    std::deque<std::vector<InputEvent>> frames_;
    std::unique_ptr<RecordingMixer> mixer_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
};

}  // namespace engine
