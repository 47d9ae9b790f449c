// Automation scripts: one command a line, run against a headless game between frames.
//   wait SECONDS      run frames for that many seconds (1/60 s each)
//   press X Y         left press and release at a world point (two frames)
//   rpress            right press and release where the pointer is (two frames)
//   key NAME          a key down and up (two frames); NAME is one of the engine's key names
//   dump FILE         write the state as JSON
//   screenshot FILE   write a PNG of the current frame, drawn offscreen
// Blank lines and lines starting with '#' are skipped. Game subsystems add their own commands
// through addCommand().
// Guarantees:
//  - A script is parsed whole before anything runs (parseScript, a pure function): an unknown
//    command, a wrong number of words, a bad number or a control character in a line refuses the
//    script with a message naming the line, and no frame runs.
//  - Numbers are plain decimals ("12", "-0.5"): no exponents, hex, infinities or NaN. Seconds lie
//    between 0 and kMaxSeconds, so a frame count cannot overflow.
//  - At run time a command that cannot be done (no level, no such cell) stops the run at its line.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class HeadlessBackend;
}  // namespace engine

namespace app {

using ScriptArgs = std::vector<std::string>;

// The longest wait or timeout a script may ask for: one day of game time.
constexpr double kMaxSeconds = 24 * 60 * 60;

// Checks a command's words (after its name) without touching a game; false with `error` set.
using ArgumentCheck = bool (*)(const ScriptArgs& args, std::string& error);

struct CommandSyntax {
    std::string name;
    ArgumentCheck check;
};

struct ScriptLine {
    int number;  // 1-based line of the script
    std::string command;
    ScriptArgs args;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;  // the commands, blank lines and comments left out
    std::string error;              // "NAME:LINE: message" for the first bad line; empty when parsed
    bool ok() const { return error.empty(); }
};

// Text → commands, checked against `syntax`; touches nothing else.
ParsedScript parseScript(std::string_view text, const std::vector<CommandSyntax>& syntax,
                         std::string_view scriptName = "script");

// The syntax of the commands every runner has (wait, press, rpress, key, dump, screenshot).
std::vector<CommandSyntax> engineCommandSyntax();

class ScriptRunner {
public:
    // Runs a command whose words have passed its check; false with `error` set stops the run.
    using Action = std::function<bool(ScriptRunner&, const ScriptArgs& args, std::string& error)>;

    ScriptRunner(engine::Engine& engine, engine::HeadlessBackend& backend);

    void addCommand(const CommandSyntax& syntax, Action action);
    // Adds each command of `syntax` with the action of its name; every name needs an action.
    void addCommands(const std::vector<CommandSyntax>& syntax, const std::map<std::string, Action>& actions);

    // Parses the whole script, then runs its lines; false on a bad or failing line (see error()).
    bool run(const std::string& scriptText, const std::string& scriptName = "script");
    const std::string& error() const { return error_; }

    engine::Engine& engine() { return engine_; }
    engine::HeadlessBackend& backend() { return backend_; }
    void runFrames(int frames);
    // A habit kept after every frame the runner steps (an attentive player tapping each sun), under
    // `name`; an empty function drops it.
    void setFrameHook(const std::string& name, std::function<void(engine::Engine&)> hook);
    // Seconds of 0 to kMaxSeconds, rounded to whole frames.
    void runSeconds(double seconds);
    // Press and release of a pointer button at a point of the view (pixels).
    void click(float screenX, float screenY, int button);

private:
    struct Command {
        CommandSyntax syntax;
        Action action;
    };
    engine::Engine& engine_;
    engine::HeadlessBackend& backend_;
    std::map<std::string, Command> commands_;
    std::map<std::string, std::function<void(engine::Engine&)>> frameHooks_;
    std::string error_;
};

std::vector<std::string> splitWords(std::string_view line);
// A plain decimal: an optional sign, digits, and an optional fraction ("3", "-2.5", ".5").
bool parseNumber(const std::string& word, double& out);
// A plain decimal that is a whole number from `least` to `most` (so it always fits an int).
bool parseWhole(const std::string& word, int& out, int least, int most);
// A plain decimal number of seconds from 0 to kMaxSeconds; `error` says what is wrong, after `what: `.
bool parseSeconds(const std::string& word, const std::string& what, double& out, std::string& error);
// The number of whole frames of 1/60 s in `seconds` (0 to kMaxSeconds).
long framesIn(double seconds);
// `word` as it can be printed in a message (control characters shown as '?').
std::string printable(std::string_view word);

}  // namespace app
