#include "engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "anim/animation.h"
#include "audio/audio.h"
#include "backend/headless/headless_backend.h"
#include "core/component_walk.h"
#include "input/input.h"
#include "input/pointer_events.h"
#include "io/log.h"
#include "physics/physics.h"
#include "render/camera.h"
#include "render/cameras.h"
#include "render/draw_list.h"
#include "resources/instantiate.h"
#include "resources/resources.h"
#include "ui/ui.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : resources_(std::make_unique<Resources>(options.assetsRoot.empty() ? defaultAssetsRoot() : options.assetsRoot)),
      random_(options.seed),
      backend_(options.backend ? std::move(options.backend) : std::make_unique<HeadlessBackend>()) {
    backend_->bind(time_, *handles_.table);
    input_ = std::make_unique<Input>();
    cameras_ = std::make_unique<Cameras>();
    physics_ = std::make_unique<Physics>(resources_->project());
    // Animation and audio receive the engine while it is still being built: scene_, ui_ and
    // pointer_ are null here, so their constructors must not use them.
    animation_ = std::make_unique<AnimationSystem>(*this);
    audio_ = std::make_unique<Audio>(*this, backend_->mixer());
    drawList_ = std::make_unique<DrawList>();
    // Created before the services that read it, declared last so that it goes first.
    scene_ = std::make_unique<Scene>(*this, *handles_.table, time_);
    ui_ = std::make_unique<Ui>(*scene_, *input_, *cameras_);
    pointer_ = std::make_unique<PointerEvents>(*input_, *ui_, *physics_, *cameras_);
    registerPlatform(registry_);
}

// Runs the onDestroy hooks while all members still exist. Left to the destructor of scene_, they
// would run after members declared below it, such as pendingScene_, were gone.
Engine::~Engine() { scene_->clear(); }

Camera* Engine::mainCamera() { return cameras_->main(); }

void Engine::loadScene(std::string name) { pendingScene_ = std::move(name); }

bool Engine::loadSceneNow(const std::string& name) {
    auto j = resources_->loadJson(AssetKind::Scene, "Scenes/" + name);
    if (!j) {
        log::error("engine: no scene \"{}\"", name);
        return false;
    }
    scene_->clear();
    sceneName_ = name;
    stepsPerStep_ = 1;  // every scene starts at the normal speed; a scene's own controls may raise it
    BuildReport report;
    bool built = buildScene(*this, *j, "Scenes/" + name, report);
    for (const std::string& p : report.problems) log::error("{}", p);
    return built;
}

GameObject* Engine::instantiate(const std::string& templatePath, Vec3 position, Quat rotation, GameObject* parent) {
    auto t = resources_->loadTemplate(templatePath);
    if (!t) return nullptr;
    return instantiate(*t, position, rotation, parent);
}

GameObject* Engine::instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
    BuildReport report;
    GameObject* o = instantiateTemplate(*this, t, position, rotation, parent, report);
    for (const std::string& p : report.problems) log::error("{}", p);
    return o;
}

void Engine::runFirstFrameHooks() {
    ComponentWalk(scene_->takePendingStarts()).run([](const Component& c) { return !c.started_ && c.live_; },
                                                   [this](Component& c) {
                                                       c.started_ = true;
                                                       if (c.ticks()) scene_->tickOrderChanged();
                                                       c.start();
                                                   });
}

void Engine::gatherTicking(ComponentWalk& into) const {
    into.clear();
    scene_->forEachActiveObject([&](GameObject& o) {
        if (o.tickingComponents() == 0) return;
        for (auto& c : o.components())
            if (c->live_ && c->started_ && c->ticks()) into.add(*c);
    });
}

// The walk of the last frame is kept until the scene reports a change that can alter it: most
// frames nothing starts, stops or moves in the tree, and the tree is not walked at all.
void Engine::runTicks() {
    if (scene_->takeTickOrderChanged()) {
        gatherTicking(tickWalk_);
    } else if (kCheckTickOrder) {
        ComponentWalk fresh;
        gatherTicking(fresh);
        if (!(fresh == tickWalk_)) {
            log::error("engine: frame {}: the kept tick list differs from the tree's; a change was not reported", frame_);
            std::abort();
        }
    }
    tickWalk_.run([](const Component& c) { return c.live_; }, [](Component& c) { c.update(); });
}

namespace {

// Adds the time since the last mark to a phase's figure; reads no clock unless on.
class PhaseClock {
public:
    explicit PhaseClock(bool on) : on_(on) {
        if (on_) last_ = std::chrono::steady_clock::now();
    }
    void mark(double& into) {
        if (!on_) return;
        auto now = std::chrono::steady_clock::now();
        into += std::chrono::duration<double, std::milli>(now - last_).count();
        last_ = now;
    }

private:
    bool on_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace

void Engine::step() {
    frameStats_ = {};
    PhaseClock clock(timed_);
    ++frame_;
    time_.beginFrame(kFixedStep);
    std::vector<InputEvent> events;
    backend_->pollInput(events);
    input_->beginFrame(events);

    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
    clock.mark(frameStats_.inputMs);

    // The last frame ended with the UI laid out. A scene loaded just now gets its UI placed before
    // any hook of this frame, and so does a UI changed between frames (by a script or a test).
    if (ui_->changedSinceLayout()) ui_->layout();
    clock.mark(frameStats_.layoutMs);
    pointer_->dispatch();
    clock.mark(frameStats_.pointerMs);
    runFirstFrameHooks();
    clock.mark(frameStats_.startMs);
    runTicks();
    clock.mark(frameStats_.tickMs);
    time_.runDue();
    clock.mark(frameStats_.timersMs);
    animation_->advance(time_.deltaTime());
    clock.mark(frameStats_.animationMs);
    if (time_.deltaTime() > 0) physics_->step(time_.deltaTime());
    clock.mark(frameStats_.physicsMs);
    scene_->flushDestroyed();
    clock.mark(frameStats_.destroyMs);
    // Ticks, tweens, routines and clips may all have moved cameras: camera-space canvases are placed
    // last, so what is drawn, dumped or hit next sees the UI where the camera ended the frame.
    ui_->layout();
    clock.mark(frameStats_.layoutMs);
    if (backend_->closeRequested()) quitRequested_ = true;
}

void Engine::render() { backend_->present(*this); }

void Engine::setTimed(bool on) {
    timed_ = on;
    physics_->setTimed(on);
}

void Engine::runFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) step();
}

void Engine::runSeconds(double seconds) {
    // Rounds to the nearest frame, as the cast truncates. kFixedStep is a float slightly above
    // 1/60, so 1 second gives about 59.999997 frames; adding 0.5 makes that 60 instead of 59.
    runFrames(static_cast<int>(seconds / kFixedStep + 0.5));
}

void registerRender(Registry& registry);
void registerAnimation(Registry& registry);
void registerUi(Registry& registry);
void registerAudio(Registry& registry);

// Registry::add looks up the base class at once, so a class must be registered after its base,
// also when the two belong to different subsystems.
void registerPlatform(Registry& registry) {
    registerRender(registry);
    registerPhysics(registry);
    registerAnimation(registry);
    registerUi(registry);
    registerAudio(registry);
}

}  // namespace engine
