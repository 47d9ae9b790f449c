// Fuzzes the automation script parser: any bytes parse to a list of commands or to one error naming
// a line, without running a frame. Every accepted line must have passed its command's check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/automation.h"
#include "app/game_commands.h"
#include "app/lawn_commands.h"
#include "app/menu_commands.h"
#include "app/selection_commands.h"

namespace {

const std::vector<app::CommandSyntax>& allCommands() {
    static const std::vector<app::CommandSyntax> syntax = [] {
        std::vector<app::CommandSyntax> all = app::engineCommandSyntax();
        for (auto& s : app::gameCommandSyntax()) all.push_back(s);
        for (auto& s : app::lawnCommandSyntax()) all.push_back(s);
        for (auto& s : app::selectionCommandSyntax()) all.push_back(s);
        for (auto& s : app::menuCommandSyntax()) all.push_back(s);
        return all;
    }();
    return syntax;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    app::ParsedScript script = app::parseScript(text, allCommands(), "fuzz");
    if (!script.ok() && !script.lines.empty()) std::abort();  // a refused script carries no commands
    int previous = 0;
    for (const app::ScriptLine& line : script.lines) {
        if (line.number <= previous) std::abort();  // lines in order, each once
        previous = line.number;
        for (const auto& s : allCommands()) {
            std::string error;
            if (s.name == line.command && !s.check(line.args, error)) std::abort();
        }
    }
    return 0;
}
