// The headless back end: input comes from a script queue, sound goes to a recording mixer.
// On request it also renders the sound: every request passes on to the mix the window uses
// (SoftMixer), and at the start of each frame the mix is rendered up to the engine's real time, so a
// run of N frames holds N/60 s of sound however fast it ran; requests made in a frame sound from
// that frame's start.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "backend/backend.h"

namespace engine {

class RecordingMixer;
class OffscreenRenderer;
class SoftMixer;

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

    // Renders the sound from now on (after bind()); what rendered so far is interleaved 16-bit
    // stereo at kMixRate, about 10 MB a minute.
    void renderSound();
    bool renderingSound() const { return sound_ != nullptr; }
    const std::vector<int16_t>& renderedSound() const { return rendered_; }
    // What rendered so far as a WAV file, written through files::writeAtomic; `why` on failure.
    bool writeSound(const std::string& file, std::string& why) const;
    // Draws the current frame offscreen (software renderer) and writes it as PNG through
    // files::writeAtomic (so only to a regular file or a new one); false, logged, when it cannot.
    bool screenshot(Engine& engine, const std::string& file);
    // The same, not logged: on failure `why` says what went wrong.
    bool screenshot(Engine& engine, const std::string& file, std::string& why);

private:
    std::deque<std::vector<InputEvent>> frames_;
    std::unique_ptr<RecordingMixer> mixer_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
    const Time* clock_ = nullptr;
    std::unique_ptr<SoftMixer> sound_;
    double soundFrom_ = 0;  // the real time the render started at
    std::vector<int16_t> rendered_;
};

}  // namespace engine
