#include "engine.h"

#include <algorithm>

#include "anim/animation.h"
#include "audio/audio.h"
#include "audio/mixer.h"
#include "backend/headless/headless_backend.h"
#include "input/input.h"
#include "input/pointer_events.h"
#include "io/log.h"
#include "physics/physics.h"
#include "render/camera.h"
#include "resources/instantiate.h"
#include "resources/resources.h"
#include "ui/ui.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : resources_(std::make_unique<Resources>(options.assetsRoot.empty() ? defaultAssetsRoot() : options.assetsRoot)),
      random_(options.seed),
      backend_(options.backend ? std::move(options.backend) : std::make_unique<HeadlessBackend>()) {
    if (auto* rec = dynamic_cast<RecordingMixer*>(&backend_->mixer())) rec->setClock([this] { return time_.realTime(); });
    input_ = std::make_unique<Input>();
    physics_ = std::make_unique<Physics>(*this);
    animation_ = std::make_unique<AnimationSystem>(*this);
    audio_ = std::make_unique<Audio>(*this, backend_->mixer());
    ui_ = std::make_unique<Ui>(*this);
    pointer_ = std::make_unique<PointerEvents>(*this);
    scene_ = std::make_unique<Scene>(*this);
    registerPlatform(registry_);
}

Engine::~Engine() { scene_->clear(); }

Camera* Engine::mainCamera() {
    for (Camera* c : cameras_)
        if (c->gameObject().compareTag("MainCamera")) return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void Engine::addCamera(Camera& c) {
    auto at = std::find_if(cameras_.begin(), cameras_.end(), [&](Camera* x) { return x->serial() > c.serial(); });
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.insert(at, &c);
}

void Engine::removeCamera(Camera& c) { cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &c), cameras_.end()); }

void Engine::loadScene(std::string name) { pendingScene_ = std::move(name); }

bool Engine::loadSceneNow(const std::string& name) {
    auto j = resources_->loadJson(AssetKind::Scene, "Scenes/" + name);
    if (!j) {
        log::error("engine: no scene \"{}\"", name);
        return false;
    }
    scene_->clear();
    sceneName_ = name;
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
    for (auto& ref : scene_->takePendingStarts()) {
        Component* c = ref.get();
        if (!c || c->started_ || !c->live_) continue;
        c->started_ = true;
        c->start();
    }
}

void Engine::runTicks() {
    tickList_.clear();
    scene_->forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (c->live_ && c->started_) tickList_.push_back(c.get());
    });
    // Deferred destruction keeps every pointer valid until the end of the frame.
    for (Component* c : tickList_)
        if (c->live_) c->update();
}

void Engine::step() {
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

    ui_->layout();
    pointer_->dispatch();
    runFirstFrameHooks();
    runTicks();
    time_.runDue();
    animation_->advance(time_.deltaTime());
    if (time_.deltaTime() > 0) physics_->step(time_.deltaTime());
    scene_->flushDestroyed();
    if (backend_->closeRequested()) quitRequested_ = true;
}

void Engine::render() { backend_->present(*this); }

void Engine::runFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) step();
}

void Engine::runSeconds(double seconds) {
    runFrames(static_cast<int>(seconds / kFixedStep + 0.5));
}

void registerRender(Registry& registry);
void registerAnimation(Registry& registry);
void registerUi(Registry& registry);
void registerAudio(Registry& registry);

void registerPlatform(Registry& registry) {
    registerRender(registry);
    registerPhysics(registry);
    registerAnimation(registry);
    registerUi(registry);
    registerAudio(registry);
}

}  // namespace engine
