// Physics: trigger colliders on Box2D. (Filled in by the physics service.)
#pragma once

namespace engine {
class Engine;
class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}
    void step(float /*dt*/) {}

private:
    Engine& engine_;
};
}  // namespace engine
