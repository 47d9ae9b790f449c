#include "backend/sdl/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "io/log.h"

namespace engine {

namespace {

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No format change allowed: the mix is made at its own rate and size, and SDL converts for the
    // hardware where it must.
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return true;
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

SdlMixer::SdlMixer() {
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
    Mix_AllocateChannels(0);
    Mix_HookMusic(&SdlMixer::fill, this);
}

SdlMixer::~SdlMixer() {
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::fill(void* self, unsigned char* stream, int bytes) {
    static_cast<SdlMixer*>(self)->mix_.render(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(int16_t)));
}

void SdlMixer::play(Handle source, const std::string& clip, float volume, bool loop) {
    if (open_) mix_.play(source, clip, volume, loop);
}
void SdlMixer::playOneShot(Handle source, const std::string& clip, float volume) {
    if (open_) mix_.playOneShot(source, clip, volume);
}
void SdlMixer::pause(Handle source) { mix_.pause(source); }
void SdlMixer::resume(Handle source) { mix_.resume(source); }
void SdlMixer::stop(Handle source) { mix_.stop(source); }
void SdlMixer::setVolume(Handle source, float volume) { mix_.setVolume(source, volume); }

}  // namespace engine
