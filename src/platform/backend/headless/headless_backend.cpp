#include "backend/headless/headless_backend.h"

#include "audio/mixer.h"
#include "backend/sdl/offscreen_renderer.h"
#include "time/time.h"

namespace engine {

HeadlessBackend::HeadlessBackend() : mixer_(std::make_unique<RecordingMixer>()) {}
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::queueNextFrame(InputEvent e) { queue(std::move(e), 0); }

void HeadlessBackend::queue(InputEvent e, size_t framesAhead) {
    if (frames_.size() <= framesAhead) frames_.resize(framesAhead + 1);
    frames_[framesAhead].push_back(std::move(e));
}

void HeadlessBackend::pollInput(std::vector<InputEvent>& events) {
    if (frames_.empty()) return;
    for (auto& e : frames_.front()) events.push_back(std::move(e));
    frames_.pop_front();
}

Mixer& HeadlessBackend::mixer() { return *mixer_; }

void HeadlessBackend::bind(const Time& clock, const HandleTable& handles) {
    mixer_->setClock([&clock] { return clock.realTime(); });
    mixer_->setHandles(&handles);
}

}  // namespace engine

namespace engine {

bool HeadlessBackend::screenshot(Engine& engine, const std::string& file) {
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>();
    return offscreen_->render(engine) && offscreen_->savePng(file);
}

}  // namespace engine
