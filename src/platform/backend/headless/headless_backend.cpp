/*
 * Stands in for a window and a sound device: scripted events are handed out one frame per poll,
 * and play requests go to a recording mixer. pollInput() also drives the sound once renderSound()
 * has been called, mixing up to the clock's present time before it delivers events. Screenshots
 * are drawn offscreen, encoded to PNG in memory and only then written to a file.
 */
#include "backend/headless/headless_backend.h"

#include <SDL_image.h>

#include <cmath>

#include "audio/mixer.h"
#include "audio/soft_mixer.h"
#include "audio/wav_info.h"
#include "backend/sdl/offscreen_renderer.h"
#include "io/files.h"
#include "io/log.h"
#include "time/time.h"

namespace engine {

HeadlessBackend::HeadlessBackend() : mixer_(std::make_unique<RecordingMixer>()) {}
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::queueNextFrame(InputEvent e) { queue(std::move(e), 0); }

// The queue grows with empty frames up to the one asked for: queueing 2 ahead on an empty queue
// makes three slots, the first two empty.
void HeadlessBackend::queue(InputEvent e, size_t framesAhead) {
    if (frames_.size() <= framesAhead) frames_.resize(framesAhead + 1);
    frames_[framesAhead].push_back(std::move(e));
}

void HeadlessBackend::pollInput(std::vector<InputEvent>& events) {
    if (sound_ && clock_) {
        // The length due is counted from the start of the render, not added up frame by frame, so
        // rounding errors do not build up.
        auto due = static_cast<size_t>(std::llround((clock_->realTime() - soundFrom_) * kMixRate));
        size_t have = rendered_.size() / 2;
        if (due > have) {
            rendered_.resize(2 * due);
            sound_->render(rendered_.data() + 2 * have, due - have);
        }
    }
    if (frames_.empty()) return;
    for (auto& e : frames_.front()) events.push_back(std::move(e));
    // An empty frame is popped too; that is how the delay of later events counts down.
    frames_.pop_front();
}

Mixer& HeadlessBackend::mixer() { return *mixer_; }

// A second call leaves the running mix as it is. Without a clock the start time is 0, and nothing
// is rendered until bind() supplies one.
void HeadlessBackend::renderSound() {
    if (sound_) return;
    sound_ = std::make_unique<SoftMixer>();
    mixer_->passOnTo(sound_.get());
    soundFrom_ = clock_ ? clock_->realTime() : 0;
}

bool HeadlessBackend::writeSound(const std::string& file, std::string& why) const {
    return files::writeAtomic(file, encodeWav16(rendered_, 2, kMixRate), why);
}

void HeadlessBackend::bind(const Time& clock, const HandleTable& handles) {
    // The pointer and the lambda below both refer to the caller's clock, which must outlive their
    // use.
    clock_ = &clock;
    mixer_->setClock([&clock] { return clock.realTime(); });
    mixer_->setHandles(&handles);
}

}  // namespace engine

namespace engine {

namespace {

// An SDL stream that appends what is written to a string, so the PNG is made in memory and then
// written through files::writeAtomic like every other file (which refuses FIFOs, links and devices).
SDL_RWops* stringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* r) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(r->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        auto size = static_cast<Sint64>(static_cast<std::string*>(r->hidden.unknown.data1)->size());
        // A zero offset from the current position or from the end is how a position is asked for;
        // both are the size, since writes only append.
        if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("screenshot: the PNG stream only appends");
        return size;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(r->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

}  // namespace

bool HeadlessBackend::screenshot(Engine& engine, const std::string& file, std::string& why) {
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>();
    if (!offscreen_->render(engine) || !offscreen_->surface()) return why = "the frame cannot be drawn", false;
    std::string png;
    SDL_RWops* rw = stringWriter(png);
    // The 1 has SDL_image close the stream, which frees it through the close callback.
    if (!rw || IMG_SavePNG_RW(offscreen_->surface(), rw, 1) != 0) return why = IMG_GetError(), false;
    return files::writeAtomic(file, png, why);
}

bool HeadlessBackend::screenshot(Engine& engine, const std::string& file) {
    std::string why;
    if (screenshot(engine, file, why)) return true;
    log::error("screenshot: cannot write {}: {}", file, why);
    return false;
}

}  // namespace engine
