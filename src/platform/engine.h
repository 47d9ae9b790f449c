// Engine: owns the services and runs one frame at a time in a fixed order.
//  1 input from the back end   2 scene load asked for last frame   3 pointer events (UI first)
//  4 first-frame hooks         5 ticks in hierarchy order          6 due delayed calls, routines, tweens
//  7 animators and clip events 8 physics: colliders follow, contacts delivered
//  9 deferred destruction, then the UI laid out: camera-space canvases placed where the cameras
//    ended the frame (once a frame; also before phase 3 when a scene was loaded in phase 2 or the
//    UI was changed between frames, so that no hook sees a UI that was not laid out)
//  10 render (Engine::render: the window asks at most once per displayed frame, and draws only a changed frame)
// Every frame is a fixed 1/60 s of real time, times the time scale; with a seed and the same inputs a
// run repeats to the frame.
// Wiring: services take what they use in their constructor — Physics the project settings; the
// Scene this engine's handle table and the clock as OwnerTimers (all the scene knows of the clock);
// Ui the scene, input and cameras; PointerEvents input, UI, physics and cameras; the back end its
// clock and handle table through bind(). (Animation and audio still take the engine, for its
// resources and registry.) Components reach the services through Component::engine(). Handles
// (Ref<T>), ids and serials are scoped to this engine's HandleTable, so engines in one process share
// nothing. Every walk over components whose hooks may change them follows ComponentWalk's rule
// (core/component_walk.h). Cameras, canvases and drawables register themselves as they are enabled
// (cameras(), Ui, drawList()); the renderer draws what is registered. The engine's include path is
// src/platform alone, so no engine file can include a game header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "core/attachments.h"
#include "core/component_walk.h"
#include "core/math.h"
#include "core/registry.h"
#include "core/scene.h"
#include "time/random.h"
#include "time/time.h"

namespace engine {

class Resources;
class Physics;
class AnimationSystem;
class Input;
class PointerEvents;
class Audio;
class Ui;
class Backend;
class Camera;
class Cameras;
class DrawList;
struct Template;

// Where the last frame spent its time (milliseconds of the steady clock), phase by phase; measured
// only while Engine::setTimed(true), for the clock costs a fair share of a headless frame.
struct FrameStats {
    double inputMs = 0;     // back end input and a pending scene load
    double layoutMs = 0;    // the UI layouts of the frame
    double pointerMs = 0;   // pointer events
    double startMs = 0;     // first-frame hooks
    double tickMs = 0;      // per-frame ticks
    double timersMs = 0;    // delayed calls, routines, tweens
    double animationMs = 0; // animators and clip events
    double physicsMs = 0;   // colliders following, contacts delivered
    double destroyMs = 0;   // deferred destruction
};

struct EngineOptions {
    std::filesystem::path assetsRoot;          // empty: the built-in assets folder
    uint64_t seed = 1;
    std::unique_ptr<Backend> backend;          // empty: headless
};

class Engine {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Registry& registry() { return registry_; }
    Resources& resources() { return *resources_; }
    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    Input& input() { return *input_; }
    Physics& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    Audio& audio() { return *audio_; }
    Ui& ui() { return *ui_; }
    DrawList& drawList() { return *drawList_; }
    Backend& backend() { return *backend_; }
    HandleTable& handles() { return *handles_.table; }
    // What the game keeps for this engine's life (its session), one object per type.
    Attachments& attachments() { return attachments_; }

    Cameras& cameras() { return *cameras_; }
    // The enabled camera tagged "MainCamera" (or else the first enabled one, in creation order), if any.
    Camera* mainCamera();

    // Scenes: a load asked for now happens at the start of the next frame.
    void loadScene(std::string name);
    bool loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // Templates: creates a copy named after the template with "(Clone)" appended; null if missing.
    GameObject* instantiate(const std::string& templatePath, Vec3 position = {}, Quat rotation = {},
                            GameObject* parent = nullptr);
    GameObject* instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent);

    // One simulation frame (phases 1 to 9).
    void step();
    // Phase 10: the back end draws the current state (the window calls it at most once per displayed
    // frame and puts on screen only a frame that changed).
    void render();
    void runFrames(int frames);
    void runSeconds(double gameOrRealSeconds);  // by real time: frames = seconds / kFixedStep
    uint64_t frame() const { return frame_; }
    const FrameStats& lastFrameStats() const { return frameStats_; }
    // Whether frames (and physics steps) time their phases; off (all zero) until asked.
    void setTimed(bool on);

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // How many fixed steps the window runs per step of real time (1 to kMostStepsPerStep): a faster
    // game is more steps of the same length, so a run is the same step by step at every speed.
    static constexpr int kMostStepsPerStep = 3;
    void setStepsPerStep(int n) { stepsPerStep_ = n < 1 ? 1 : (n > kMostStepsPerStep ? kMostStepsPerStep : n); }
    int stepsPerStep() const { return stepsPerStep_; }

private:
    void runFirstFrameHooks();
    void runTicks();
    // Every live, started component of a class with update(), in hierarchy order.
    void gatherTicking(ComponentWalk& into) const;
#ifdef NDEBUG
    static constexpr bool kCheckTickOrder = false;
#else
    // Debug builds check every kept tick list against the tree, so a change the scene fails to
    // report stops the run where it happens.
    static constexpr bool kCheckTickOrder = true;
#endif

    // Holds this engine's handle table; first, so it outlives every object and service.
    struct HandleTableHolder {
        HandleTable* table = HandleTable::create();
        HandleTableHolder() = default;
        HandleTableHolder(const HandleTableHolder&) = delete;
        HandleTableHolder& operator=(const HandleTableHolder&) = delete;
        ~HandleTableHolder() { table->release(); }
    };
    HandleTableHolder handles_;
    Attachments attachments_;  // after the handle table, before the scene: outlives every object
    Registry registry_;
    std::unique_ptr<Resources> resources_;
    Time time_{*handles_.table};
    Random random_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Cameras> cameras_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<DrawList> drawList_;
    std::unique_ptr<PointerEvents> pointer_;
    std::unique_ptr<Scene> scene_;  // last: its objects go before the services they use
    std::string sceneName_;
    std::string pendingScene_;
    ComponentWalk tickWalk_;  // this frame's ticks; gathered again only after a reported change
    uint64_t frame_ = 0;
    FrameStats frameStats_;
    bool timed_ = false;
    bool quitRequested_ = false;
    int stepsPerStep_ = 1;
};

// Registers the engine's own component classes.
void registerPlatform(Registry& registry);

}  // namespace engine
