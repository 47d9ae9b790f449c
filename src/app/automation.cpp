#include "app/automation.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/state_dump.h"
#include "backend/headless/headless_backend.h"
#include "engine.h"
#include "io/files.h"
#include "render/camera.h"

namespace app {

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool parseNumber(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end && *end == '\0' && !word.empty() && std::isfinite(out);
}

namespace {

bool wantArgs(const std::vector<std::string>& args, size_t n, const char* usage, std::string& error) {
    if (args.size() == n) return true;
    error = std::string("usage: ") + usage;
    return false;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Engine& e, engine::HeadlessBackend& b) : engine_(e), backend_(b) {
    addCommand("wait", [](ScriptRunner& r, const std::vector<std::string>& a, std::string& err) {
        double s;
        if (!wantArgs(a, 1, "wait SECONDS", err)) return false;
        if (!parseNumber(a[0], s) || s < 0) return err = "wait: not a number of seconds: " + a[0], false;
        r.runSeconds(s);
        return true;
    });
    addCommand("press", [](ScriptRunner& r, const std::vector<std::string>& a, std::string& err) {
        double x, y;
        if (!wantArgs(a, 2, "press X Y", err)) return false;
        if (!parseNumber(a[0], x) || !parseNumber(a[1], y)) return err = "press: X and Y must be numbers", false;
        engine::Camera* cam = r.engine().mainCamera();
        if (!cam) return err = "press: the scene has no camera", false;
        engine::Vec2 s = cam->worldToScreen({static_cast<float>(x), static_cast<float>(y), 0});
        r.click(s.x, s.y, 0);
        return true;
    });
    addCommand("rpress", [](ScriptRunner& r, const std::vector<std::string>& a, std::string& err) {
        if (!wantArgs(a, 0, "rpress", err)) return false;
        engine::Vec2 p = r.engine().input().pointerScreen();
        r.click(p.x, p.y, 1);
        return true;
    });
    addCommand("key", [](ScriptRunner& r, const std::vector<std::string>& a, std::string& err) {
        if (!wantArgs(a, 1, "key NAME", err)) return false;
        engine::InputEvent down{engine::InputEvent::Type::KeyDown, {}, 0, a[0]};
        engine::InputEvent up{engine::InputEvent::Type::KeyUp, {}, 0, a[0]};
        r.backend().queue(down, 0);
        r.backend().queue(up, 1);
        r.runFrames(2);
        return true;
    });
    addCommand("dump", [](ScriptRunner& r, const std::vector<std::string>& a, std::string& err) {
        if (!wantArgs(a, 1, "dump FILE", err)) return false;
        if (!engine::files::writeAtomic(a[0], dumpState(r.engine()).dump(2) + "\n"))
            return err = "dump: cannot write " + a[0], false;
        return true;
    });
    addCommand("screenshot", [](ScriptRunner& r, const std::vector<std::string>& a, std::string& err) {
        if (!wantArgs(a, 1, "screenshot FILE", err)) return false;
        if (!r.backend().screenshot(r.engine(), a[0])) return err = "screenshot: cannot write " + a[0], false;
        return true;
    });
}

void ScriptRunner::addCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

void ScriptRunner::runFrames(int frames) { engine_.runFrames(frames); }

void ScriptRunner::runSeconds(double seconds) { runFrames(static_cast<int>(std::lround(seconds / engine::Engine::kFixedStep))); }

void ScriptRunner::click(float x, float y, int button) {
    using T = engine::InputEvent::Type;
    backend_.queue({T::PointerMove, {x, y}, button, {}}, 0);
    backend_.queue({T::ButtonDown, {x, y}, button, {}}, 0);
    backend_.queue({T::ButtonUp, {x, y}, button, {}}, 1);
    runFrames(2);
}

bool ScriptRunner::runLine(const std::string& line, std::string& error) {
    std::vector<std::string> words = splitWords(line);
    if (words.empty() || words[0][0] == '#') return true;
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
        error = "unknown command \"" + words[0] + "\"";
        return false;
    }
    std::vector<std::string> args(words.begin() + 1, words.end());
    return it->second(*this, args, error);
}

bool ScriptRunner::run(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::string err;
        if (!runLine(line, err)) {
            error_ = name + ":" + std::to_string(number) + ": " + err;
            return false;
        }
        if (engine_.quitRequested()) break;
    }
    return true;
}

}  // namespace app
