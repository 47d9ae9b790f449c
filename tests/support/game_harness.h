// GameHarness: the real game, headless, on the shipped assets (or another assets tree): start a
// level's "GameScene", step frames, press keys, point and click, and read objects, the published
// record and the sounds that played. The one place where tests build a game engine.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/mixer.h"
#include "backend/headless/headless_backend.h"
#include "core/scene.h"
#include "engine.h"
#include "level_play/game_management.h"
#include "session/game_session.h"

namespace testsupport {

struct HarnessOptions {
    uint64_t seed = 1;
    std::filesystem::path assetsRoot;  // empty: the game's assets
};

class GameHarness {
public:
    explicit GameHarness(uint64_t seed = 1);
    explicit GameHarness(HarnessOptions options);

    engine::Engine& engine() { return *engine_; }
    game::GameSession& session() { return game::gameSession(*engine_); }
    engine::HeadlessBackend& backend() { return *backend_; }
    engine::Scene& scene() { return engine_->scene(); }

    // Sets the session's level, loads "GameScene" and runs its first frame; false if it did not start.
    bool startLevel(int level);
    void seconds(double s) { engine_->runSeconds(s); }
    void frames(int n) { engine_->runFrames(n); }
    // Key down and up over two frames, as a player would press it.
    void press(const std::string& key);

    // The pointer moved to a point of the view (pixels), then one frame.
    void pointAt(engine::Vec2 screen);
    // A left press and release at a point of the view: over two frames, or both in one frame (a fast
    // click, as a window can deliver it).
    void click(engine::Vec2 screen);
    void clickInOneFrame(engine::Vec2 screen);
    // Where an object shows in the view: a widget's rectangle centre, else the object's position,
    // through the main camera.
    engine::Vec2 screenPointOf(const std::string& path);

    game::GameManagement& gm();
    // An object by path from a root, active or not; throws (failing the test) when it is missing.
    engine::GameObject& at(const std::string& path);
    template <class T>
    T& component(const std::string& path) {
        T* c = at(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }

    // The clips played ("play" or "oneshot") so far, in order.
    std::vector<std::string> playedClips() const;

private:
    engine::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
