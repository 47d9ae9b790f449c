/*
 * Queues synthetic clicks and key presses as per-frame event lists and adds one list to the
 * wrapped back end's input at each poll.
 */
#include "app/autoplay/injected_input.h"

namespace app {

InjectedInput::InjectedInput(std::unique_ptr<engine::Backend> inner) : inner_(std::move(inner)) {}

void InjectedInput::click(engine::Vec2 screen) {
    using T = engine::InputEvent::Type;
    frames_.push_back({{T::PointerMove, screen, 0, {}}, {T::ButtonDown, screen, 0, {}}});
    frames_.push_back({{T::ButtonUp, screen, 0, {}}});
}

void InjectedInput::hold(const std::string& key, int frames) {
    using T = engine::InputEvent::Type;
    frames_.push_back({{T::KeyDown, {}, 0, key}});
    // Empty frames keep the key down: 3 frames queue a press, two empties and the release.
    for (int i = 1; i < frames; ++i) frames_.emplace_back();
    frames_.push_back({{T::KeyUp, {}, 0, key}});
}

void InjectedInput::pollInput(std::vector<engine::InputEvent>& events) {
    // Real events come first, so queued ones follow them.
    inner_->pollInput(events);
    if (frames_.empty()) return;
    for (engine::InputEvent& e : frames_.front()) events.push_back(std::move(e));
    frames_.pop_front();
}

}  // namespace app
