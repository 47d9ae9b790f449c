// Ui: lays out canvases and widgets. (Filled in by the UI service.)
#pragma once

namespace engine {
class Engine;
class Ui {
public:
    explicit Ui(Engine& engine) : engine_(engine) {}
    void layout() {}

private:
    Engine& engine_;
};
}  // namespace engine
