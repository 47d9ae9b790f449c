// Automation scripts: one command a line, run against a headless game between frames.
//   wait SECONDS      run frames for that many seconds (1/60 s each)
//   press X Y         left press and release at a world point (two frames)
//   rpress            right press and release where the pointer is (two frames)
//   key NAME          a key down and up (two frames)
//   dump FILE         write the state as JSON
//   screenshot FILE   write a PNG of the current frame, drawn offscreen
// Blank lines and lines starting with '#' are skipped. An unknown command stops the run.
// Game subsystems add their own commands through addCommand().
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
class HeadlessBackend;
}  // namespace engine

namespace app {

class ScriptRunner {
public:
    // A command gets its words after the name; it returns false with `error` set to stop the run.
    using Command = std::function<bool(ScriptRunner&, const std::vector<std::string>& args, std::string& error)>;

    ScriptRunner(engine::Engine& engine, engine::HeadlessBackend& backend);

    void addCommand(const std::string& name, Command command);

    // Runs every line; false on the first failing line (its message is in error()).
    bool run(const std::string& scriptText, const std::string& scriptName = "script");
    bool runLine(const std::string& line, std::string& error);
    const std::string& error() const { return error_; }

    engine::Engine& engine() { return engine_; }
    engine::HeadlessBackend& backend() { return backend_; }
    void runFrames(int frames);
    void runSeconds(double seconds);
    // Press and release of a pointer button at a point of the view (pixels).
    void click(float screenX, float screenY, int button);

private:
    engine::Engine& engine_;
    engine::HeadlessBackend& backend_;
    std::map<std::string, Command> commands_;
    std::string error_;
};

std::vector<std::string> splitWords(const std::string& line);
bool parseNumber(const std::string& word, double& out);

}  // namespace app
