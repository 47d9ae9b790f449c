/*
 * Turns a clip's resource path into a file the mixer knows. Playing and asking for a length both
 * go through info(), which fills the cache on first use and hands the file to the mixer in the
 * same step, so a cached clip has already been announced.
 */
#include "audio/audio.h"

#include "audio/mixer.h"
#include "audio/wav_info.h"
#include "engine.h"
#include "io/log.h"
#include "resources/resources.h"

namespace engine {

Audio::Audio(Engine& engine, Mixer& mixer) : engine_(engine), mixer_(mixer) { mixer_.configure(engine_.resources().project().mix); }

bool Audio::exists(const SoundPath& clip) const { return engine_.resources().exists(AssetKind::Sound, clip.path); }

// A missing clip is not cached, so it is looked up again at each request. The returned pointer
// stays valid as more clips are added, because std::map does not move its nodes.
const Audio::ClipInfo* Audio::info(const SoundPath& clip) {
    if (auto it = clips_.find(clip.path); it != clips_.end()) return &it->second;
    auto file = engine_.resources().locate(AssetKind::Sound, clip.path);
    if (!file) return nullptr;
    ClipInfo ci;
    if (file->extension() == ".wav") {
        ci.length = wavDuration(*file);
        if (!ci.length) log::warn("audio: cannot read the length of {}; it plays until stopped", file->string());
    }
    mixer_.prepare(clip.path, *file);
    return &clips_.emplace(clip.path, ci).first->second;
}

bool Audio::prepare(const SoundPath& clip, const std::string& who) {
    if (clip.empty()) {
        log::error("audio: {} has no clip to play", who);
        return false;
    }
    if (!info(clip)) {
        log::error("audio: no sound \"{}\" for {}", clip.path, who);
        return false;
    }
    return true;
}

std::optional<double> Audio::clipLength(const SoundPath& clip) {
    const ClipInfo* ci = info(clip);
    return ci ? ci->length : std::nullopt;
}

void Audio::playClipAtPoint(const SoundPath& clip, Vec3 /*position*/, float volume) {
    if (!prepare(clip, "a one-shot at a point")) return;
    mixer_.playOneShot(Handle{}, clip.path, volume);
}

}  // namespace engine
