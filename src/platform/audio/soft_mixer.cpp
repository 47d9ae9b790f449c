/*
 * Keeps a list of sounding voices and sums them into 16-bit blocks. start() adds a voice, the
 * other requests change fields of one already there, and render() mixes the list, erases what has
 * ended and applies the master gain and limiter. Ending a voice just sets a flag, so its memory
 * and decoder stay until the next render(). The clip table is read and written outside the lock,
 * so prepare() and the play calls must share one thread.
 */
#include "audio/soft_mixer.h"

#include <algorithm>
#include <cmath>

#include "io/log.h"
#include "resources/media_check.h"

namespace engine {

void SoftMixer::configure(const MixSettings& settings) {
    std::lock_guard hold(lock_);
    settings_ = settings;
    // A voice already sounding plays on; one whose group is gone plays as a clip of no group.
    for (auto& v : voices_)
        if (v->group >= static_cast<int>(settings_.groups.size())) v->group = -1;
}

void SoftMixer::prepare(const std::string& clip, const std::filesystem::path& file) {
    if (clips_.count(clip)) return;
    Clip c;
    c.file = file;
    if (file.extension() == ".ogg") {
        c.stream = true;
    } else {
        std::string why;
        c.pcm = decodeWav(file, why);
        if (!c.pcm) log::error("sound: cannot decode {}: {}", file.string(), why);
    }
    // The decoders take a half-cut file without a word and play what there is.
    if (auto cut = mediaFileCutShort(file)) log::error("sound: {}; it plays as far as it goes", *cut);
    // A clip that failed to decode is stored too, with null pcm: later calls then return early
    // instead of decoding and logging again, and start() passes over it.
    clips_.emplace(clip, std::move(c));
}

// Call with the lock held. configure() resets any index past the end of the groups, so one that is
// not negative can be used directly.
float SoftMixer::gainOf(const Voice& v) const {
    float group = v.group >= 0 ? settings_.groups[static_cast<size_t>(v.group)].gain : 1.0f;
    return v.volume * group;
}

SoftMixer::Voice* SoftMixer::ownVoice(Handle source) {
    // Ended voices may still be in the list until the next render(); without the check, a pause or
    // volume change could reach the old voice instead of its replacement.
    for (auto& v : voices_)
        if (v->owned && v->source == source && !v->ended) return v.get();
    return nullptr;
}

void SoftMixer::start(Handle source, bool owned, const std::string& clip, float volume, bool loop) {
    auto it = clips_.find(clip);
    if (it == clips_.end() || (!it->second.pcm && !it->second.stream)) return;
    auto v = std::make_unique<Voice>();
    v->source = source;
    v->owned = owned;
    v->volume = std::clamp(volume, 0.0f, 1.0f);
    v->loop = loop;
    v->pcm = it->second.pcm;
    if (it->second.stream) {
        // Opened here, on the game's thread, so the device's thread only ever decodes.
        std::string why;
        v->stream = openVorbis(it->second.file, why);
        if (!v->stream) {
            log::error("sound: cannot decode {}: {}", it->second.file.string(), why);
            return;
        }
    }
    // Taken after the decoder is opened, so that render() does not wait on file access.
    std::lock_guard hold(lock_);
    // The source's old voice is ended before the caps are counted, so a replay can take its own
    // place: with a cap of 3 and three sounding, one of them this source's, the count is 2 and the
    // new voice starts. The old voice stays ended even if the new one is then refused.
    if (owned)
        if (Voice* old = ownVoice(source)) old->ended = true;
    v->group = settings_.groupOf(clip);
    size_t sounding = 0, inGroup = 0;
    for (const auto& o : voices_) {
        // Paused voices still hold their place under the caps.
        if (o->ended) continue;
        ++sounding;
        if (o->group == v->group) ++inGroup;
    }
    if (sounding >= static_cast<size_t>(settings_.maxVoices)) return;
    if (v->group >= 0) {
        int cap = settings_.groups[static_cast<size_t>(v->group)].voices;
        if (cap > 0 && inGroup >= static_cast<size_t>(cap)) return;
    }
    voices_.push_back(std::move(v));
}

void SoftMixer::play(Handle source, const std::string& clip, float volume, bool loop) { start(source, true, clip, volume, loop); }

void SoftMixer::playOneShot(Handle source, const std::string& clip, float volume) { start(source, false, clip, volume, false); }

void SoftMixer::pause(Handle source) {
    std::lock_guard hold(lock_);
    if (Voice* v = ownVoice(source)) v->paused = true;
}

void SoftMixer::resume(Handle source) {
    std::lock_guard hold(lock_);
    if (Voice* v = ownVoice(source)) v->paused = false;
}

void SoftMixer::stop(Handle source) {
    std::lock_guard hold(lock_);
    if (Voice* v = ownVoice(source)) v->ended = true;
}

void SoftMixer::setVolume(Handle source, float volume) {
    std::lock_guard hold(lock_);
    if (Voice* v = ownVoice(source)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

// Counts rather than taking the list's size, which can include ended voices until the next
// render().
size_t SoftMixer::voiceCount() const {
    std::lock_guard hold(lock_);
    return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return !v->ended; }));
}

// Adds one voice to the block, going round as often as a loop needs. A looping WAV of 100 frames
// at position 90, asked for 30, gives 10, goes back to 0 and gives 20 more, ending at position 20.
void SoftMixer::mixVoice(Voice& v, float* into, size_t frames) {
    const float gain = gainOf(v);
    size_t done = 0;
    bool rewound = false;  // a clip that gives nothing right after a rewind has nothing to loop
    while (done < frames) {
        size_t got = 0;
        if (v.pcm) {
            got = std::min(frames - done, v.pcm->frames() - v.position);
            const float* from = v.pcm->samples.data() + 2 * v.position;
            for (size_t i = 0; i < 2 * got; ++i) into[2 * done + i] += gain * from[i];
            v.position += got;
        } else {
            scratch_.resize(2 * (frames - done));
            got = v.stream->read(scratch_.data(), frames - done);
            for (size_t i = 0; i < 2 * got; ++i) into[2 * done + i] += gain * scratch_[i];
        }
        done += got;
        bool atEnd = v.pcm && v.position == v.pcm->frames();
        // A WAV that does not loop and ends exactly with the block falls through and is ended now.
        // A stream cannot tell yet, so it ends in the next block, when read() gives nothing.
        if (done == frames && !(atEnd && !v.loop)) return;
        // The clip ran out inside this block.
        if (!v.loop || (got == 0 && rewound)) break;
        if (v.pcm) v.position = 0;
        else if (!v.stream->rewind()) break;
        rewound = true;
    }
    v.ended = true;
}

void SoftMixer::render(int16_t* out, size_t frames) {
    std::lock_guard hold(lock_);
    // Cleared for each block, because mixVoice() adds to what is there.
    sum_.assign(2 * frames, 0.0f);
    // A paused voice is skipped with its position untouched, so it resumes where it stopped.
    for (auto& v : voices_)
        if (!v->paused && !v->ended) mixVoice(*v, sum_.data(), frames);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const auto& v) { return v->ended; }), voices_.end());

    const float master = settings_.masterGain, ceiling = settings_.ceiling;
    // One pole: the gain covers about 63 % of its way back to unity each release time.
    const float release = 1.0f - std::exp(-1.0f / (settings_.releaseSeconds * static_cast<float>(kMixRate)));
    for (size_t i = 0; i < frames; ++i) {
        float l = sum_[2 * i] * master, r = sum_[2 * i + 1] * master;
        // Both channels share one gain, taken from the louder, which keeps the stereo balance.
        // With a ceiling of 1 and a peak of 2 the gain drops to 0.5 on this very frame. On the way
        // back it climbs no further than the target, so the release cannot lift a frame over the
        // ceiling. The gain carries over from block to block.
        float peak = std::max(std::fabs(l), std::fabs(r));
        float target = peak > ceiling ? ceiling / peak : 1.0f;
        if (target < limiterGain_) limiterGain_ = target;
        else limiterGain_ += (target - limiterGain_) * release;
        for (int c = 0; c < 2; ++c) {
            // The clamp keeps the conversion to 16 bits in range even if a ceiling above 1 is set.
            float s = (c == 0 ? l : r) * limiterGain_ * 32767.0f;
            out[2 * i + static_cast<size_t>(c)] = static_cast<int16_t>(std::lround(std::clamp(s, -32767.0f, 32767.0f)));
        }
    }
}

}  // namespace engine
