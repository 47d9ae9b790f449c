/*
 * Notes each request and then hands it on, in the order it came, to the next mixer if there is
 * one. Settings and clip files are kept as well, so that passOnTo() can repeat them to a mixer
 * attached late; earlier plays are not repeated.
 */
#include "audio/mixer.h"

#include "core/game_object.h"

namespace engine {

void RecordingMixer::record(Handle source, std::string action, std::string clip, float volume, bool loop) {
    std::string path;
    // The path is stored as text now, so the record still names the object after it is destroyed.
    // A handle that leads to no component leaves it empty.
    if (auto* c = dynamic_cast<Component*>(handles_ ? handles_->lookup(source) : nullptr)) path = c->gameObject().path();
    // Must come before the record is built below, which moves `action` and `clip` away.
    if (action == "play" || action == "oneshot") played_.insert(clip);
    ++requestCount_;
    // Trimmed in halves, so that keeping the latest costs a constant per request on average.
    if (records_.size() >= 2 * kKept) records_.erase(records_.begin(), records_.end() - static_cast<std::ptrdiff_t>(kKept));
    records_.push_back({clock_ ? clock_() : 0.0, std::move(action), std::move(path), std::move(clip), volume, loop});
}

void RecordingMixer::passOnTo(Mixer* next) {
    next_ = next;
    if (!next_) return;
    // Settings go before files, keeping to the order a mixer is set up in when attached from the
    // start.
    next_->configure(settings_);
    for (const auto& [clip, file] : files_) next_->prepare(clip, file);
}

void RecordingMixer::configure(const MixSettings& settings) {
    settings_ = settings;
    if (next_) next_->configure(settings);
}

void RecordingMixer::prepare(const std::string& clip, const std::filesystem::path& file) {
    files_[clip] = file;
    if (next_) next_->prepare(clip, file);
}

void RecordingMixer::play(Handle s, const std::string& clip, float v, bool loop) {
    record(s, "play", clip, v, loop);
    if (next_) next_->play(s, clip, v, loop);
}
void RecordingMixer::playOneShot(Handle s, const std::string& clip, float v) {
    record(s, "oneshot", clip, v, false);
    if (next_) next_->playOneShot(s, clip, v);
}
void RecordingMixer::pause(Handle s) {
    record(s, "pause", "", 0, false);
    if (next_) next_->pause(s);
}
void RecordingMixer::resume(Handle s) {
    record(s, "resume", "", 0, false);
    if (next_) next_->resume(s);
}
void RecordingMixer::stop(Handle s) {
    record(s, "stop", "", 0, false);
    if (next_) next_->stop(s);
}
void RecordingMixer::setVolume(Handle s, float v) {
    record(s, "volume", "", v, false);
    if (next_) next_->setVolume(s, v);
}

}  // namespace engine
