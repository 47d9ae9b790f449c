// Mixer: the back end's sound output. Sources are identified by the handle of their AudioSource;
// clips by resource path ("Sounds/Zombies/groan1"), each announced with its file by prepare() before
// it first plays. A one-shot at a point has no source (an empty handle). How the mix is summed
// (groups, caps, the master gain and the limiter) comes from configure(), before anything plays.
#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/mix_settings.h"
#include "core/object.h"

namespace engine {

class Mixer {
public:
    virtual ~Mixer() = default;
    virtual void configure(const MixSettings& /*settings*/) {}
    // Where a clip's file is; a real mixer loads it here.
    virtual void prepare(const std::string& /*clip*/, const std::filesystem::path& /*file*/) {}
    virtual void play(Handle source, const std::string& clip, float volume, bool loop) = 0;
    virtual void playOneShot(Handle source, const std::string& clip, float volume) = 0;
    virtual void pause(Handle source) = 0;
    virtual void resume(Handle source) = 0;
    virtual void stop(Handle source) = 0;
    virtual void setVolume(Handle source, float volume) = 0;
};

// What the headless mixer heard: a request, with the real time it came at.
struct MixerRecord {
    double realTime;
    std::string action;  // "play", "oneshot", "pause", "resume", "stop", "volume"
    std::string source;  // path of the source's object ("" for one-shots at a point)
    std::string clip;
    float volume;
    bool loop;
};

// The headless mixer: silent, it remembers what was asked of it, within bounds, so that a long run
// does not grow with play:
//  - records() holds the latest requests in order: at least the last kKept, at most twice that;
//  - played(clip) tells whether a clip was ever played or shot once since the last clear(), and
//    requestCount() how many requests came, however long ago.
// It can also pass every request on to a mixer that sounds (a headless render): one given late is
// first told the settings and the clips' files it missed.
class RecordingMixer : public Mixer {
public:
    static constexpr size_t kKept = 4096;

    const std::vector<MixerRecord>& records() const { return records_; }
    bool played(const std::string& clip) const { return played_.count(clip) != 0; }
    uint64_t requestCount() const { return requestCount_; }
    void clear() {
        records_.clear();
        played_.clear();
        requestCount_ = 0;
    }
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    // Where source handles are looked up to name their objects.
    void setHandles(const HandleTable* handles) { handles_ = handles; }
    void passOnTo(Mixer* next);

    void configure(const MixSettings& settings) override;
    void prepare(const std::string& clip, const std::filesystem::path& file) override;

    void play(Handle source, const std::string& clip, float volume, bool loop) override;
    void playOneShot(Handle source, const std::string& clip, float volume) override;
    void pause(Handle source) override;
    void resume(Handle source) override;
    void stop(Handle source) override;
    void setVolume(Handle source, float volume) override;

private:
    void record(Handle source, std::string action, std::string clip, float volume, bool loop);
    std::vector<MixerRecord> records_;
    std::set<std::string> played_;  // bounded by the game's clips
    uint64_t requestCount_ = 0;
    std::function<double()> clock_;
    const HandleTable* handles_ = nullptr;
    Mixer* next_ = nullptr;
    MixSettings settings_;
    std::map<std::string, std::filesystem::path> files_;  // bounded by the game's clips
};

}  // namespace engine
