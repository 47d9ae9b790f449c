// InjectedInput: a back end that passes everything to the one it wraps and adds pointer events of
// its own to the input, so the automatic player presses through the same input path as a person,
// in the window and headless alike.
// Guarantees: a click is a move and a press in one frame and the release in the next, as a mouse
// gives it; clicks queued together are played one after another, never in the same frame.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "core/math.h"

namespace app {

class InjectedInput : public engine::Backend {
public:
    explicit InjectedInput(std::unique_ptr<engine::Backend> inner);

    // A left click at a point of the view (pixels), after the clicks already queued.
    void click(engine::Vec2 screen);
    // A key held down for `frames` frames (at least one), after what is already queued.
    void hold(const std::string& key, int frames);
    // No click or key is waiting or halfway.
    bool idle() const { return frames_.empty(); }
    engine::Backend& inner() { return *inner_; }

    void pollInput(std::vector<engine::InputEvent>& events) override;
    engine::Mixer& mixer() override { return inner_->mixer(); }
    void bind(const engine::Time& clock, const engine::HandleTable& handles) override { inner_->bind(clock, handles); }
    void present(engine::Engine& engine) override { inner_->present(engine); }
    bool closeRequested() const override { return inner_->closeRequested(); }

private:
    std::unique_ptr<engine::Backend> inner_;
    std::deque<std::vector<engine::InputEvent>> frames_;  // the events of each coming frame
};

}  // namespace app
