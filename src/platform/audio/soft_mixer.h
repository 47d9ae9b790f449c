// SoftMixer: our own mix of every sound that plays, the one mixing code both back ends use: the
// window feeds the sound device from render(), a headless run writes render() to a WAV file. So what
// a headless render holds is, sample for sample, what the window would have sent to the device for
// the same requests at the same moments.
// Guarantees:
//  - Voices sum in 32-bit float at kMixRate stereo, each scaled by its source's volume and its
//    group's gain; groups and caps follow MixSettings (a voice that would overfill its group, or the
//    whole mix, is not started).
//  - The sum is scaled by the master gain, then passes a peak limiter with instant attack (no
//    sample leaves above the ceiling, so nothing clips) and a smooth release; then it is rounded
//    to 16 bits.
//  - WAV clips are decoded whole when they are prepared (a failure is logged once and the clip
//    plays nothing); Ogg Vorbis clips stream from their file, one decoder per voice. A looping clip
//    wraps sample-exact.
//  - A source has at most one voice of its own (play); its one-shots are not its to pause or stop,
//    as on a mixer's free channels.
//  - Requests come from the game's thread, render() from the sound device's: one lock guards the
//    voices, held only to change or mix them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/mix_settings.h"
#include "audio/mixer.h"
#include "audio/sound_decode.h"

namespace engine {

class SoftMixer : public Mixer {
public:
    void configure(const MixSettings& settings) override;
    void prepare(const std::string& clip, const std::filesystem::path& file) override;
    void play(Handle source, const std::string& clip, float volume, bool loop) override;
    void playOneShot(Handle source, const std::string& clip, float volume) override;
    void pause(Handle source) override;
    void resume(Handle source) override;
    void stop(Handle source) override;
    void setVolume(Handle source, float volume) override;

    // The next `frames` frames of the mix: interleaved left/right, 16-bit.
    void render(int16_t* out, size_t frames);
    // Voices started and not yet ended (paused ones count).
    size_t voiceCount() const;

private:
    struct Clip {
        std::filesystem::path file;
        std::shared_ptr<const DecodedSound> pcm;  // a WAV, decoded
        bool stream = false;                      // an Ogg Vorbis file, opened per voice
    };
    struct Voice {
        Handle source;
        bool owned = false;  // the source's own voice (play), not a one-shot
        int group = -1;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool ended = false;
        std::shared_ptr<const DecodedSound> pcm;
        size_t position = 0;
        std::unique_ptr<SoundStream> stream;
    };

    void start(Handle source, bool owned, const std::string& clip, float volume, bool loop);
    Voice* ownVoice(Handle source);  // under the lock
    float gainOf(const Voice& v) const;
    void mixVoice(Voice& v, float* into, size_t frames);

    std::map<std::string, Clip> clips_;  // the game thread's alone

    mutable std::mutex lock_;
    MixSettings settings_;
    std::vector<std::unique_ptr<Voice>> voices_;  // in the order they started
    std::vector<float> sum_, scratch_;
    float limiterGain_ = 1;
};

}  // namespace engine
