#include "backend/sdl/sdl_mixer.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "io/log.h"
#include "resources/media_check.h"

namespace engine {

namespace {
constexpr int kChannels = 48;
int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// The audio drivers to try when SDL_AUDIODRIVER does not name one. Left to itself SDL ends at ALSA,
// whose library prints a page of errors to the terminal when the machine has no sound card; so the
// sound servers are tried, and ALSA only where there is a sound card to open.
std::string quietAudioDrivers() {
    std::string drivers = "pulseaudio,pipewire";
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) drivers += ",alsa";
    return drivers;
}
}  // namespace

SdlMixer::SdlMixer(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {
    Mix_Init(MIX_INIT_OGG);
    const char* asked = SDL_getenv("SDL_AUDIODRIVER");
    if (!asked || !*asked) SDL_SetHint(SDL_HINT_AUDIODRIVER, quietAudioDrivers().c_str());
    open_ = openDevice();
    if (!open_) {
        // No working sound device (common on servers): carry on with the silent dummy driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = openDevice();
        log::warn("sound: no sound device; playing silently");
    }
    if (!open_) {
        log::error("sound: cannot start the mixer: {}", Mix_GetError());
        return;
    }
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "";
    Mix_AllocateChannels(kChannels);
}

SdlMixer::~SdlMixer() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [k, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [k, m] : music_)
        if (m) Mix_FreeMusic(m);
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

std::filesystem::path SdlMixer::fileOf(const std::string& clip) const {
    std::error_code ec;
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path p = root_ / (clip + ext);
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

Mix_Chunk* SdlMixer::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    std::filesystem::path p = fileOf(clip);
    if (!p.empty()) {
        c = Mix_LoadWAV(p.c_str());
        if (!c) log::error("sound: cannot decode {}: {}", p.string(), Mix_GetError());
        else if (auto cut = mediaFileCutShort(p)) log::error("sound: {}; it plays as far as it goes", *cut);
    }
    chunks_[clip] = c;
    return c;
}

Mix_Music* SdlMixer::music(const std::string& clip) {
    auto it = music_.find(clip);
    if (it != music_.end()) return it->second;
    Mix_Music* m = nullptr;
    std::filesystem::path p = fileOf(clip);
    if (p.extension() == ".ogg") {
        m = Mix_LoadMUS(p.c_str());
        // Decoded whole on a channel instead, where that fails too it says so.
        if (!m) log::warn("sound: cannot stream {}: {}", p.string(), Mix_GetError());
        else if (auto cut = mediaFileCutShort(p)) log::error("sound: {}; it plays as far as it goes", *cut);
    }
    music_[clip] = m;
    return m;
}

int SdlMixer::channelOf(Handle source) {
    auto it = channels_.find(source);
    if (it == channels_.end()) return -1;
    // The channel may have finished and been reused by another sound since.
    if (Mix_GetChunk(it->second.channel) != it->second.chunk || !Mix_Playing(it->second.channel)) {
        channels_.erase(it);
        return -1;
    }
    return it->second.channel;
}

void SdlMixer::play(Handle source, const std::string& clip, float volume, bool loop) {
    if (!open_) return;
    stop(source);
    // The stream is free unless another source's music plays on it (a paused one keeps it).
    if (musicOwner_ && !Mix_PlayingMusic()) musicOwner_.reset();
    if (loop && !musicOwner_) {
        if (Mix_Music* m = music(clip); m && Mix_PlayMusic(m, -1) == 0) {
            Mix_VolumeMusic(toMixVolume(volume));
            musicOwner_ = source;
            return;
        }
    }
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) return;
    Mix_Volume(ch, toMixVolume(volume));
    channels_[source] = {ch, c};
}

void SdlMixer::playOneShot(Handle, const std::string& clip, float volume) {
    if (!open_) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, 0);
    if (ch >= 0) Mix_Volume(ch, toMixVolume(volume));
}

void SdlMixer::pause(Handle source) {
    if (open_ && ownsMusic(source)) Mix_PauseMusic();
    else if (int ch = channelOf(source); open_ && ch >= 0) Mix_Pause(ch);
}

void SdlMixer::resume(Handle source) {
    if (open_ && ownsMusic(source)) Mix_ResumeMusic();
    else if (int ch = channelOf(source); open_ && ch >= 0) Mix_Resume(ch);
}

void SdlMixer::stop(Handle source) {
    if (open_ && ownsMusic(source)) {
        Mix_HaltMusic();
        musicOwner_.reset();
    } else if (int ch = channelOf(source); open_ && ch >= 0) {
        Mix_HaltChannel(ch);
        channels_.erase(source);
    }
}

void SdlMixer::setVolume(Handle source, float volume) {
    if (open_ && ownsMusic(source)) Mix_VolumeMusic(toMixVolume(volume));
    else if (int ch = channelOf(source); open_ && ch >= 0) Mix_Volume(ch, toMixVolume(volume));
}

bool SdlMixer::playing(Handle source) {
    if (!open_) return false;
    if (ownsMusic(source)) return Mix_PlayingMusic() && !Mix_PausedMusic();
    int ch = channelOf(source);
    return ch >= 0 && !Mix_Paused(ch);
}

}  // namespace engine
