// SdlMixer: the Mixer on SDL2_mixer. Effects are decoded the first time they play and kept; each sound
// source plays on a channel of its own, one-shots on any free channel. Music — a looping OGG on a
// source — streams through SDL_mixer's music stream instead: it starts as soon as its file is opened
// (a few milliseconds, where decoding the whole track took tens) and is decoded as it plays. There is
// one music stream: a second looping OGG while it is taken plays decoded on a channel, as an OGG
// one-shot does. Everything here runs on the game's thread. Unless SDL_AUDIODRIVER names a driver, the sound
// servers (PulseAudio, PipeWire) are tried, and ALSA only where the machine has a sound card, so a
// machine without one hears nothing from ALSA's library. Where no sound device works, the dummy
// audio driver stands in (logged once), so the game always starts.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <optional>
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

    // Whether the source's clip is sounding now (started, not paused, stopped or run out).
    bool playing(Handle source);

private:
    // The clip's file: its WAV, else its OGG; empty when it has neither.
    std::filesystem::path fileOf(const std::string& clip) const;
    Mix_Chunk* chunk(const std::string& clip);
    Mix_Music* music(const std::string& clip);
    bool ownsMusic(Handle source) const { return musicOwner_ && *musicOwner_ == source; }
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
    std::map<std::string, Mix_Music*> music_;  // opened streams, kept (null: cannot be streamed)
    std::optional<Handle> musicOwner_;          // the source whose clip the music stream plays
};

}  // namespace engine
