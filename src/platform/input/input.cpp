/*
 * Folds a frame's events, in order, into the held sets, which last across frames, and the down and
 * up sets, which start empty each time.
 */
#include "input/input.h"

namespace engine {

void Input::beginFrame(const std::vector<InputEvent>& events) {
    down_.clear();
    up_.clear();
    keysDown_.clear();
    keysUp_.clear();
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerMove: pointer_ = e.screen; break;
            case InputEvent::Type::ButtonDown:
                pointer_ = e.screen;
                // Only a button not yet held counts as down, so a repeated event adds no press.
                if (held_.insert(e.button).second) down_.insert(e.button);
                break;
            case InputEvent::Type::ButtonUp:
                pointer_ = e.screen;
                // A release without a recorded press is dropped.
                if (held_.erase(e.button)) up_.insert(e.button);
                break;
            case InputEvent::Type::KeyDown:
                if (keysHeld_.insert(e.key).second) keysDown_.insert(e.key);
                break;
            case InputEvent::Type::KeyUp:
                if (keysHeld_.erase(e.key)) keysUp_.insert(e.key);
                break;
        }
    }
}

}  // namespace engine
