// PointerEvents: delivers pointer enter/leave/press/drag/release, UI first, then world colliders.
#pragma once

namespace engine {
class Engine;
class PointerEvents {
public:
    explicit PointerEvents(Engine& engine) : engine_(engine) {}
    void dispatch() {}

private:
    Engine& engine_;
};
}  // namespace engine
