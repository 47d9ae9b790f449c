// AudioSource: a sound source on an object (effects, and the music too).
// Guarantees: play() starts the clip from the beginning (looping when `loop`); isPlaying() is true from
// then until stop(), pause(), or — for a clip of known length that does not loop — until that much real
// time has passed. playOnAwake plays the clip the first time the source is enabled. Disabling the
// source or its object stops it. One-shots overlap the clip and do not count as playing. Missing
// clips log an error and play nothing.
#pragma once

#include <optional>
#include <string>

#include "core/asset_path.h"
#include "core/component.h"

namespace engine {

template <class T> class TypeBuilder;

class AudioSource : public Component {
public:
    SoundPath clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;

    static void describe(TypeBuilder<AudioSource>& t);

    void play();
    void playOneShot(const SoundPath& oneShot, float volumeScale = 1);
    void pause();
    void unPause();
    void stop();
    // Changing the clip stops the one playing.
    void setClip(SoundPath c);
    void setVolume(float v);

    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip (real time, pauses excluded).
    double playbackTime() const;

    void onEnable() override;
    void onDisable() override;

private:
    double now() const;
    std::string who() const;

    bool playing_ = false;  // started and not stopped (it may have run out since)
    bool paused_ = false;
    bool awakePlayed_ = false;
    double startedAt_ = 0;  // real time the clip would have started had it never paused
    double pausedAt_ = 0;
    std::optional<double> length_;
};

}  // namespace engine
