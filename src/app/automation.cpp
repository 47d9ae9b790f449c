/*
 * Turns script text into checked commands and plays them on a headless engine. Each command has
 * two halves joined by its name: a syntax check that sees only the words, and an action that works
 * on the runner. run() gathers the checks from the command table and hands them to parseScript(),
 * and starts the actions only if the whole text passed. Actions therefore parse their numbers
 * again without testing the result. The built-in actions that take game time queue their input
 * first and then step frames through runFrames(), where the frame hooks get their turn.
 */
#include "app/automation.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "app/state_dump.h"
#include "backend/headless/headless_backend.h"
#include "backend/sdl/key_names.h"
#include "engine.h"
#include "io/files.h"
#include "render/camera.h"

namespace app {

// Splits on whitespace alone, with no quoting, so a file name holding a space counts as two words.
// The casts to unsigned char matter because isspace() is undefined for negative char values, which
// UTF-8 bytes can be.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Trailing blanks lead to one last pass with start at the end of the line; the test keeps
        // that from adding an empty word.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// Checks the shape by hand because strtod() alone would also take "1e5", "0x10" or "inf". Digits
// on both sides of the point share one count, so "5." and ".5" pass while "." and "-" do not.
bool parseNumber(const std::string& word, double& out) {
    size_t i = 0, digits = 0;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
    for (; i < word.size() && std::isdigit(static_cast<unsigned char>(word[i])); ++i) ++digits;
    if (i < word.size() && word[i] == '.')
        for (++i; i < word.size() && std::isdigit(static_cast<unsigned char>(word[i])); ++i) ++digits;
    if (digits == 0 || i != word.size()) return false;
    out = std::strtod(word.c_str(), nullptr);
    // A long enough run of digits overflows to infinity and is refused here, after `out` has been
    // written; use `out` only when the result is true.
    return std::isfinite(out);
}

// The range is tested on the double, before the cast, since converting a value outside int's range
// is undefined. "3.0" passes as 3, "3.5" fails, and `out` is left alone on failure.
bool parseWhole(const std::string& word, int& out, int least, int most) {
    double d = 0;
    if (!parseNumber(word, d) || d != std::floor(d) || d < least || d > most) return false;
    out = static_cast<int>(d);
    return true;
}

bool parseSeconds(const std::string& word, const std::string& what, double& out, std::string& error) {
    if (!parseNumber(word, out) || out < 0) return error = what + ": not a number of seconds: " + printable(word), false;
    if (out > kMaxSeconds) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%.0f", kMaxSeconds);
        return error = what + ": " + printable(word) + " s is more than the longest time, " + limit + " s (one day)", false;
    }
    return true;
}

// Rounds to the nearest frame: at 1/60 s a step, 0.01 s is 0.6 and gives 1 frame, while 0.008 s is
// 0.48 and gives none.
long framesIn(double seconds) { return std::lround(seconds / engine::Engine::kFixedStep); }

// Bytes of 0x80 and above are kept, so UTF-8 text survives; the cast stops a signed char from
// making them look smaller than 0x20.
std::string printable(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

namespace {

bool wantArgs(const ScriptArgs& args, size_t n, const char* usage, std::string& error) {
    if (args.size() == n) return true;
    error = std::string("usage: ") + usage;
    return false;
}

// Whitespace controls pass, so tabs may separate words and the '\r' of a CRLF line end is dropped
// later by splitWords().
bool controlCharacterIn(std::string_view line) {
    for (char c : line) {
        auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && !std::isspace(u)) || u == 0x7f) return true;
    }
    return false;
}

bool checkFileName(const char* command, const ScriptArgs& a, std::string& err) {
    if (!wantArgs(a, 1, (std::string(command) + " FILE").c_str(), err)) return false;
    return true;
}

bool checkWait(const ScriptArgs& a, std::string& err) {
    double s;
    return wantArgs(a, 1, "wait SECONDS", err) && parseSeconds(a[0], "wait", s, err);
}

bool checkPress(const ScriptArgs& a, std::string& err) {
    double x, y;
    if (!wantArgs(a, 2, "press X Y", err)) return false;
    if (!parseNumber(a[0], x) || !parseNumber(a[1], y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6)
        return err = "press: X and Y must be numbers", false;
    return true;
}

bool checkKey(const ScriptArgs& a, std::string& err) {
    if (!wantArgs(a, 1, "key NAME", err)) return false;
    if (!engine::isKeyName(a[0]))
        return err = "key: unknown key \"" + printable(a[0]) + "\" (A-Z, 0-9, F1-F12, " + engine::namedKeysText() + ")", false;
    return true;
}

}  // namespace

// ArgumentCheck is a plain function pointer, so these lambdas must stay without captures; that is
// why each one spells out its own command name.
std::vector<CommandSyntax> engineCommandSyntax() {
    return {
        {"wait", checkWait},
        {"press", checkPress},
        {"rpress", [](const ScriptArgs& a, std::string& err) { return wantArgs(a, 0, "rpress", err); }},
        {"key", checkKey},
        {"dump", [](const ScriptArgs& a, std::string& err) { return checkFileName("dump", a, err); }},
        {"screenshot", [](const ScriptArgs& a, std::string& err) { return checkFileName("screenshot", a, err); }},
    };
}

ParsedScript parseScript(std::string_view text, const std::vector<CommandSyntax>& syntax, std::string_view scriptName) {
    ParsedScript out;
    int number = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Steps over the newline. On a last line without one, `at` becomes size + 1 and the loop
        // still ends; a final newline adds no extra empty line.
        at = end + 1;
        ++number;
        // Clears the lines already gathered, so a refused script never carries a runnable first
        // part.
        auto fail = [&](const std::string& message) {
            out.error = std::string(scriptName) + ":" + std::to_string(number) + ": " + message;
            out.lines.clear();
            return out;
        };
        if (controlCharacterIn(line)) return fail("a control character in the line (a script is plain text)");
        std::vector<std::string> words = splitWords(line);
        // splitWords() gives no empty words, so words[0][0] exists. Only a '#' opening the line's
        // first word marks a comment: "wait 1 # pause" has too many words and is refused.
        if (words.empty() || words[0][0] == '#') continue;
        const CommandSyntax* command = nullptr;
        for (const CommandSyntax& s : syntax)
            if (s.name == words[0]) command = &s;
        if (!command) return fail("unknown command \"" + words[0] + "\"");
        ScriptArgs args(words.begin() + 1, words.end());
        std::string err;
        if (!command->check(args, err)) return fail(err);
        out.lines.push_back({number, std::move(words[0]), std::move(args)});
    }
    return out;
}

// Every name in engineCommandSyntax() needs an entry in this map, or addCommands() throws out of
// the constructor.
ScriptRunner::ScriptRunner(engine::Engine& e, engine::HeadlessBackend& b) : engine_(e), backend_(b) {
    std::map<std::string, Action> actions;
    actions["wait"] = [](ScriptRunner& r, const ScriptArgs& a, std::string&) {
        double s = 0;
        parseNumber(a[0], s);
        r.runSeconds(s);
        return true;
    };
    actions["press"] = [](ScriptRunner& r, const ScriptArgs& a, std::string& err) {
        double x = 0, y = 0;
        parseNumber(a[0], x);
        parseNumber(a[1], y);
        engine::Camera* cam = r.engine().mainCamera();
        if (!cam) return err = "press: the scene has no camera", false;
        engine::Vec2 s = cam->worldToScreen({static_cast<float>(x), static_cast<float>(y), 0});
        r.click(s.x, s.y, 0);
        return true;
    };
    actions["rpress"] = [](ScriptRunner& r, const ScriptArgs&, std::string&) {
        engine::Vec2 p = r.engine().input().pointerScreen();
        r.click(p.x, p.y, 1);
        return true;
    };
    actions["key"] = [](ScriptRunner& r, const ScriptArgs& a, std::string&) {
        r.backend().queue({engine::InputEvent::Type::KeyDown, {}, 0, a[0]}, 0);
        r.backend().queue({engine::InputEvent::Type::KeyUp, {}, 0, a[0]}, 1);
        r.runFrames(2);
        return true;
    };
    actions["dump"] = [](ScriptRunner& r, const ScriptArgs& a, std::string& err) {
        std::string why;
        if (!engine::files::writeAtomic(a[0], dumpState(r.engine()).dump(2) + "\n", why))
            return err = "dump: cannot write " + a[0] + ": " + why, false;
        return true;
    };
    actions["screenshot"] = [](ScriptRunner& r, const ScriptArgs& a, std::string& err) {
        std::string why;
        if (!r.backend().screenshot(r.engine(), a[0], why)) return err = "screenshot: cannot write " + a[0] + ": " + why, false;
        return true;
    };
    addCommands(engineCommandSyntax(), actions);
}

// A name already in the table is replaced, syntax and action together, so a later caller can
// override a built-in command.
void ScriptRunner::addCommand(const CommandSyntax& syntax, Action action) {
    commands_[syntax.name] = {syntax, std::move(action)};
}

// at() throws std::out_of_range for a syntax without an action; an action without a syntax is
// silently left out.
void ScriptRunner::addCommands(const std::vector<CommandSyntax>& syntax, const std::map<std::string, Action>& actions) {
    for (const CommandSyntax& s : syntax) addCommand(s, actions.at(s.name));
}

// With no hooks the engine takes all the frames in one call; otherwise it steps one at a time and
// the hooks run after each, in name order. A hook must not drop itself while running, since the
// loop still stands on its map entry.
void ScriptRunner::runFrames(int frames) {
    if (frameHooks_.empty()) return engine_.runFrames(frames);
    for (int i = 0; i < frames; ++i) {
        engine_.runFrames(1);
        for (auto& [name, hook] : frameHooks_) hook(engine_);
    }
}

void ScriptRunner::setFrameHook(const std::string& name, std::function<void(engine::Engine&)> hook) {
    if (hook) frameHooks_[name] = std::move(hook);
    else frameHooks_.erase(name);
}

// The cast to int holds for any accepted time: 86400 s at 60 frames a second is 5,184,000 frames.
void ScriptRunner::runSeconds(double seconds) { runFrames(static_cast<int>(framesIn(seconds))); }

void ScriptRunner::click(float x, float y, int button) {
    using T = engine::InputEvent::Type;
    // The move goes in ahead of the button, so the pointer is already at the point when the press
    // arrives.
    backend_.queue({T::PointerMove, {x, y}, button, {}}, 0);
    backend_.queue({T::ButtonDown, {x, y}, button, {}}, 0);
    backend_.queue({T::ButtonUp, {x, y}, button, {}}, 1);
    runFrames(2);
}

bool ScriptRunner::run(const std::string& text, const std::string& name) {
    std::vector<CommandSyntax> syntax;
    // Collected anew on each run, so commands added since construction are known to the parser,
    // and at() below cannot miss a name it accepted.
    for (const auto& [n, c] : commands_) syntax.push_back(c.syntax);
    // A UTF-8 byte-order mark (some editors write one) is no part of the first line.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    const std::string_view body = std::string_view(text).starts_with(kBom) ? std::string_view(text).substr(kBom.size()) : text;
    ParsedScript script = parseScript(std::string(body), syntax, name);
    if (!script.ok()) {
        error_ = script.error;
        return false;
    }
    for (const ScriptLine& line : script.lines) {
        std::string err;
        if (!commands_.at(line.command).action(*this, line.args, err)) {
            error_ = name + ":" + std::to_string(line.number) + ": " + err;
            return false;
        }
        // A quit ends the script early but counts as success: the remaining lines are skipped and
        // the result is true.
        if (engine_.quitRequested()) break;
    }
    return true;
}

}  // namespace app
