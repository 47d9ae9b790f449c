// AnimationSystem: advances every animator. (Filled in by the animation service.)
#pragma once

namespace engine {
class Engine;
class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}
    void advance(float /*dt*/) {}

private:
    Engine& engine_;
};
}  // namespace engine
