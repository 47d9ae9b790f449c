// HookRecorder: a component that writes every lifecycle hook it receives to one shared HookLog as
// "<label>.<hook>" with the engine frame it arrived in, so a test can check the order of hooks across
// objects and frames. The label is the "label" field, or the object's name while that is empty.
// The log's reaction runs after each entry: tests use it to act from inside a hook.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/component.h"
#include "core/registry.h"

namespace testsupport {

class HookRecorder;

struct HookEntry {
    std::string text;  // "<label>.<hook>"
    uint64_t frame;
};

class HookLog {
public:
    void add(std::string text, uint64_t frame) { entries_.push_back({std::move(text), frame}); }
    // Forgets every entry and the reaction.
    void clear() {
        entries_.clear();
        reaction = {};
    }
    const std::vector<HookEntry>& entries() const { return entries_; }
    std::vector<std::string> texts() const;
    // The entries without per-frame ticks, which would drown the rest.
    std::vector<std::string> withoutTicks() const;
    int count(std::string_view text) const;
    std::vector<uint64_t> framesOf(std::string_view text) const;

    std::function<void(HookRecorder&, std::string_view hook)> reaction;

private:
    std::vector<HookEntry> entries_;
};

// The log every HookRecorder writes to.
HookLog& hookLog();

class HookRecorder : public engine::Component {
public:
    std::string label;

    static void describe(engine::TypeBuilder<HookRecorder>& t);

    void awake() override { record("awake"); }
    void onEnable() override { record("onEnable"); }
    void start() override { record("start"); }
    void update() override { record("update"); }
    void onDisable() override { record("onDisable"); }
    void onDestroy() override { record("onDestroy"); }
    // Callable by name, for delayed calls: records "<label>.mark".
    void mark() { record("mark"); }

    std::string currentLabel() const;

private:
    void record(std::string_view hook);
};

}  // namespace testsupport
