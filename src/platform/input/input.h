// Input: this frame's pointer, buttons and keys, built from the back end's events.
// Buttons: 0 left, 1 right. Keys are named as the game names them: "Escape", "Space", "W", "S",
// "1".."4", "Return", "F11", ... A press and release inside one frame count as both down and up.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/math.h"

namespace engine {

struct InputEvent {
    enum class Type { PointerMove, ButtonDown, ButtonUp, KeyDown, KeyUp };
    Type type = Type::PointerMove;
    Vec2 screen;        // pointer position in view pixels (PointerMove, ButtonDown, ButtonUp)
    int button = 0;
    std::string key;
};

class Input {
public:
    // The view the pointer coordinates refer to (the game's 16:9 view, before any letterboxing).
    static constexpr float kViewWidth = 1280, kViewHeight = 720;

    void beginFrame(const std::vector<InputEvent>& events);

    Vec2 pointerScreen() const { return pointer_; }
    bool button(int b) const { return held_.count(b) > 0; }
    bool buttonDown(int b) const { return down_.count(b) > 0; }
    bool buttonUp(int b) const { return up_.count(b) > 0; }
    bool key(const std::string& k) const { return keysHeld_.count(k) > 0; }
    bool keyDown(const std::string& k) const { return keysDown_.count(k) > 0; }
    bool keyUp(const std::string& k) const { return keysUp_.count(k) > 0; }
    bool anyKeyDown() const { return !keysDown_.empty(); }

private:
    Vec2 pointer_{kViewWidth / 2, kViewHeight / 2};
    std::set<int> held_, down_, up_;
    std::set<std::string> keysHeld_, keysDown_, keysUp_;
};

}  // namespace engine
