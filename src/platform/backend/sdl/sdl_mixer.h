// SdlMixer: the window's sound. SDL2_mixer opens the device (44.1 kHz, 16-bit stereo, exactly: SDL
// converts if the hardware wants otherwise) and pulls the mix from our SoftMixer through its music
// hook; SDL_mixer's own channels and music stream stay unused, so the window sends the device
// precisely what a headless render writes to its file. Requests run on the game's thread, the mix on
// the device's (SoftMixer locks between them). Unless SDL_AUDIODRIVER names a driver, the sound
// servers (PulseAudio, PipeWire) are tried, and ALSA only where the machine has a sound card, so a
// machine without one hears nothing from ALSA's library. Where no sound device works, the dummy
// audio driver stands in (logged once), so the game always starts.
#pragma once

#include <filesystem>
#include <string>

#include "audio/mixer.h"
#include "audio/soft_mixer.h"

namespace engine {

class SdlMixer : public Mixer {
public:
    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool open() const { return open_; }
    const std::string& driver() const { return driver_; }
    const SoftMixer& mix() const { return mix_; }

    void configure(const MixSettings& settings) override { mix_.configure(settings); }
    void prepare(const std::string& clip, const std::filesystem::path& file) override { mix_.prepare(clip, file); }
    void play(Handle source, const std::string& clip, float volume, bool loop) override;
    void playOneShot(Handle source, const std::string& clip, float volume) override;
    void pause(Handle source) override;
    void resume(Handle source) override;
    void stop(Handle source) override;
    void setVolume(Handle source, float volume) override;

private:
    static void fill(void* self, unsigned char* stream, int bytes);
    SoftMixer mix_;
    bool open_ = false;
    std::string driver_;
};

}  // namespace engine
