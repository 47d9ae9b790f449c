/*
 * Drives a real engine over a headless backend. The constructor builds the backend, hands it to
 * the engine and then registers the game, after which startLevel can load the scene. Input methods
 * queue events with a frame offset and then run enough frames to deliver them, so a test sees
 * their effect on return. Lookups by path go through at(), which throws rather than returning
 * null.
 */
#include "support/game_harness.h"

#include "app/game_registration.h"
#include "input/input.h"
#include "render/camera.h"
#include "ui/rect_transform.h"

namespace testsupport {

GameHarness::GameHarness(uint64_t seed) : GameHarness(HarnessOptions{seed, {}}) {}

GameHarness::GameHarness(HarnessOptions options) {
    auto b = std::make_unique<engine::HeadlessBackend>();
    // Taken before the moves below: ownership of the backend passes to the engine, and b is null
    // afterwards.
    backend_ = b.get();
    engine::EngineOptions o;
    o.seed = options.seed;
    o.assetsRoot = std::move(options.assetsRoot);
    o.backend = std::move(b);
    engine_ = std::make_unique<engine::Engine>(std::move(o));
    game::registerGame(*engine_);
}

bool GameHarness::startLevel(int level) {
    session().level = level;
    // Keeps a time scale set earlier on this engine from carrying over into the level.
    engine_->time().setTimeScale(1);
    engine_->loadScene("GameScene");
    engine_->runFrames(1);
    return engine_->sceneName() == "GameScene" && scene().find("Game Management");
}

void GameHarness::press(const std::string& key) {
    backend_->queue({engine::InputEvent::Type::KeyDown, {}, 0, key}, 0);
    backend_->queue({engine::InputEvent::Type::KeyUp, {}, 0, key}, 1);
    engine_->runFrames(2);
}

void GameHarness::pointAt(engine::Vec2 screen) {
    backend_->queue({engine::InputEvent::Type::PointerMove, screen, 0, {}}, 0);
    engine_->runFrames(1);
}

void GameHarness::click(engine::Vec2 screen) {
    backend_->queue({engine::InputEvent::Type::ButtonDown, screen, 0, {}}, 0);
    // Offset 1 puts the release one frame after the press, which is why two frames have to run.
    backend_->queue({engine::InputEvent::Type::ButtonUp, screen, 0, {}}, 1);
    engine_->runFrames(2);
}

void GameHarness::clickInOneFrame(engine::Vec2 screen) {
    backend_->queue({engine::InputEvent::Type::ButtonDown, screen, 0, {}}, 0);
    backend_->queue({engine::InputEvent::Type::ButtonUp, screen, 0, {}}, 0);
    engine_->runFrames(1);
}

engine::Vec2 GameHarness::screenPointOf(const std::string& path) {
    engine::GameObject& o = at(path);
    engine::Vec3 world = o.position();
    if (auto* rect = o.getComponent<engine::RectTransform>()) {
        engine::Vec2 c = rect->worldRect().center();
        // Only x and y come from the rectangle; the depth stays the object's own.
        world = {c.x, c.y, world.z};
    }
    engine::Camera* cam = engine_->mainCamera();
    if (!cam) throw std::runtime_error("no camera to see " + path);
    return cam->worldToScreen(world);
}

game::GameManagement& GameHarness::gm() { return component<game::GameManagement>("Game Management"); }

engine::GameObject& GameHarness::at(const std::string& path) {
    engine::GameObject* o = scene().findPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

std::vector<std::string> GameHarness::playedClips() const {
    std::vector<std::string> out;
    for (const auto& r : backend_->recordingMixer().records())
        if (r.action == "play" || r.action == "oneshot") out.push_back(r.clip);
    return out;
}

}  // namespace testsupport
