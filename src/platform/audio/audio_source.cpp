/*
 * Plays a clip for a game object by driving the mixer under the component's handle while keeping
 * its own clock. The playback position is not asked of the mixer but worked out from the start
 * time, the pause time and the clip length noted in play.
 */
#include "audio/audio_source.h"

#include <algorithm>

#include "audio/audio.h"
#include "audio/mixer.h"
#include "core/registry.h"
#include "engine.h"

namespace engine {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .method("play", &AudioSource::play)
        .method("pause", &AudioSource::pause)
        .method("unPause", &AudioSource::unPause)
        .method("stop", &AudioSource::stop)
        .method("setVolume", &AudioSource::setVolume);
}

double AudioSource::now() const { return engine().time().realTime(); }

std::string AudioSource::who() const { return "the AudioSource on \"" + gameObject().path() + "\""; }

// Starts from the beginning, even when paused or already playing. If the clip is missing, the
// current state is left untouched.
void AudioSource::play() {
    Audio& audio = engine().audio();
    if (!audio.prepare(clip, who())) return;
    length_ = audio.clipLength(clip);
    playing_ = true;
    paused_ = false;
    startedAt_ = now();
    audio.mixer().play(handle(), clip.path, volume, loop);
}

void AudioSource::playOneShot(const SoundPath& oneShot, float volumeScale) {
    Audio& audio = engine().audio();
    if (!audio.prepare(oneShot, who())) return;
    audio.mixer().playOneShot(handle(), oneShot.path, volume * volumeScale);
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    paused_ = true;
    pausedAt_ = now();
    engine().audio().mixer().pause(handle());
}

// Moves the start forward by the time spent paused. Started at 10, paused at 12 and resumed at 15,
// the start becomes 13 and the position is still 2.
void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    startedAt_ += now() - pausedAt_;
    engine().audio().mixer().resume(handle());
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    engine().audio().mixer().stop(handle());
}

// Setting the same clip again does not interrupt it.
void AudioSource::setClip(SoundPath c) {
    if (c == clip) return;
    stop();
    clip = std::move(c);
}

void AudioSource::setVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (playing_) engine().audio().mixer().setVolume(handle(), volume);
}

double AudioSource::playbackTime() const {
    if (!playing_) return 0;
    double t = (paused_ ? pausedAt_ : now()) - startedAt_;
    // Drops the whole loops already played: 5 seconds into a 2 second clip gives 5 - 2 * 2 = 1.
    if (length_ && *length_ > 0 && loop) t = t - *length_ * static_cast<double>(static_cast<long long>(t / *length_));
    return t;
}

// A clip that ran out is detected by time alone, as playing_ stays set until stop.
bool AudioSource::isPlaying() const {
    if (!playing_ || paused_) return false;
    if (loop || !length_) return true;
    return now() - startedAt_ < *length_;
}

// Only the first enabling can start the clip; enabling again after onDisable stays silent.
void AudioSource::onEnable() {
    if (awakePlayed_) return;
    awakePlayed_ = true;
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
