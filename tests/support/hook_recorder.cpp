/*
 * Collects lifecycle hooks from all recorders in one log. Each hook goes through record(), which
 * adds the text and frame and then calls the reaction, and the queries return copies a test can
 * compare.
 */
#include "support/hook_recorder.h"

#include <algorithm>

#include "core/game_object.h"
#include "engine.h"

namespace testsupport {

HookLog& hookLog() {
    // Created on first use and shared by the whole program, so entries stay until clear() is
    // called.
    static HookLog log;
    return log;
}

std::vector<std::string> HookLog::texts() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.text);
    return out;
}

std::vector<std::string> HookLog::withoutTicks() const {
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (!e.text.ends_with(".update")) out.push_back(e.text);
    return out;
}

int HookLog::count(std::string_view text) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.text == text; }));
}

std::vector<uint64_t> HookLog::framesOf(std::string_view text) const {
    std::vector<uint64_t> out;
    for (auto& e : entries_)
        if (e.text == text) out.push_back(e.frame);
    return out;
}

void HookRecorder::describe(engine::TypeBuilder<HookRecorder>& t) {
    t.field("label", &HookRecorder::label);
    t.method("mark", &HookRecorder::mark);
}

std::string HookRecorder::currentLabel() const { return label.empty() ? gameObject().name() : label; }

void HookRecorder::record(std::string_view hook) {
    HookLog& log = hookLog();
    log.add(currentLabel() + "." + std::string(hook), engine().frame());
    // The entry is added first, so hooks set off by the reaction are logged after the one that
    // caused them.
    if (log.reaction) log.reaction(*this, hook);
}

}  // namespace testsupport
