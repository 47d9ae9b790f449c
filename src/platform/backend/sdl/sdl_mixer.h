// SdlMixer: the Mixer on SDL2_mixer. Clips are decoded once and kept; each sound source plays on a
// channel of its own, one-shots on any free channel. Unless SDL_AUDIODRIVER names a driver, the sound
// servers (PulseAudio, PipeWire) are tried, and ALSA only where the machine has a sound card, so a
// machine without one hears nothing from ALSA's library. Where no sound device works, the dummy
// audio driver stands in (logged once), so the game always starts.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "audio/mixer.h"

namespace engine {

class SdlMixer : public Mixer {
public:
    explicit SdlMixer(std::filesystem::path assetsRoot);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool open() const { return open_; }
    const std::string& driver() const { return driver_; }

    void play(Handle source, const std::string& clip, float volume, bool loop) override;
    void playOneShot(Handle source, const std::string& clip, float volume) override;
    void pause(Handle source) override;
    void resume(Handle source) override;
    void stop(Handle source) override;
    void setVolume(Handle source, float volume) override;

private:
    Mix_Chunk* chunk(const std::string& clip);
    int channelOf(Handle source);
    std::filesystem::path root_;
    bool open_ = false;
    std::string driver_;
    std::map<std::string, Mix_Chunk*> chunks_;
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };
    std::map<Handle, Playing> channels_;  // a source's channel while its clip plays there
};

}  // namespace engine
