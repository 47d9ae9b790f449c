/*
 * Keeps a log of mixer requests instead of making sound. The public calls all go through record(),
 * which names the source's object, notes the clip and adds a timestamped entry.
 */
#include "audio/mixer.h"

#include "core/game_object.h"

namespace engine {

void RecordingMixer::record(Handle source, std::string action, std::string clip, float volume, bool loop) {
    std::string path;
    // A missing table, a null lookup or an object that is no Component leaves the path empty.
    if (auto* c = dynamic_cast<Component*>(handles_ ? handles_->lookup(source) : nullptr)) path = c->gameObject().path();
    // Done before the push below, which moves the clip's name away.
    if (action == "play" || action == "oneshot") played_.insert(clip);
    ++requestCount_;
    // Trimmed in halves, so that keeping the latest costs a constant per request on average.
    if (records_.size() >= 2 * kKept) records_.erase(records_.begin(), records_.end() - static_cast<std::ptrdiff_t>(kKept));
    records_.push_back({clock_ ? clock_() : 0.0, std::move(action), std::move(path), std::move(clip), volume, loop});
}

void RecordingMixer::play(Handle s, const std::string& clip, float v, bool loop) { record(s, "play", clip, v, loop); }
void RecordingMixer::playOneShot(Handle s, const std::string& clip, float v) { record(s, "oneshot", clip, v, false); }
void RecordingMixer::pause(Handle s) { record(s, "pause", "", 0, false); }
void RecordingMixer::resume(Handle s) { record(s, "resume", "", 0, false); }
void RecordingMixer::stop(Handle s) { record(s, "stop", "", 0, false); }
void RecordingMixer::setVolume(Handle s, float v) { record(s, "volume", "", v, false); }

}  // namespace engine
