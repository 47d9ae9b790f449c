// Audio: the service between sound sources and the back end's mixer.
// Guarantees: a clip that is not among the resources logs an error and nothing reaches the mixer; the
// mixer hears clips by resource path and is told each clip's file once before it first plays. A clip's
// length comes from its WAV header; other formats have no known length (they play until stopped).
// Everything here runs on real time: sound is not slowed by the time scale. The mixer is configured
// with the project's mix settings (assets/project.json, "mix") once, as the service starts.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/asset_path.h"
#include "core/math.h"

namespace engine {

class Engine;
class Mixer;

class Audio {
public:
    Audio(Engine& engine, Mixer& mixer);
    Mixer& mixer() { return mixer_; }

    bool exists(const SoundPath& clip) const;
    // A one-shot not tied to any source (its position is kept for a later panning mixer, unused now).
    void playClipAtPoint(const SoundPath& clip, Vec3 position, float volume = 1);

    // Seconds the clip plays for; empty when missing or of unknown length.
    std::optional<double> clipLength(const SoundPath& clip);
    // Makes sure the clip can play: logs an error and returns false when it is missing.
    bool prepare(const SoundPath& clip, const std::string& who);

private:
    struct ClipInfo {
        std::optional<double> length;
    };
    const ClipInfo* info(const SoundPath& clip);

    Engine& engine_;
    Mixer& mixer_;
    std::map<std::string, ClipInfo, std::less<>> clips_;
};

}  // namespace engine
