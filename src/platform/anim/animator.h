// Animator: plays an object's controller — parameters, the current state and its clip.
// Guarantees: the controller named by `controller` is bound lazily (on first use, and again whenever the
// path changes, which resets parameters to their defaults and enters the default state); a disabled
// animator keeps its state and time and does not advance; a state entered (by transition, play() or
// binding) fires its time-0 events in the first frame it plays. Unknown parameter or state names are
// logged and the call does nothing; a controller that failed to load leaves the animator idle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "anim/controller.h"
#include "anim/pose.h"
#include "core/asset_path.h"
#include "core/component.h"

namespace engine {

template <class T> class TypeBuilder;
struct ClipEvent;

class Animator : public Component {
public:
    ControllerPath controller;
    float speed = 1;  // playback-rate multiplier (also scales motion); negative counts as 0

    static void describe(TypeBuilder<Animator>& t);

    void onEnable() override;
    void onDisable() override;

    void setBool(std::string_view name, bool value);
    void setInt(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    bool getBool(std::string_view name) const;
    int getInt(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // Enters the state now, from its start (also when it is the current state).
    void play(std::string_view state);
    // "" while idle (no controller, or one that failed to load).
    const std::string& currentState() const;
    // Played time over clip length since the state was entered: passes 1 on each loop of a looping
    // clip, stops at 1 for a clip that does not loop; 1 for a state without a clip.
    float normalizedTime() const;

private:
    friend class AnimationSystem;
    void advance(float dt);  // the animation system's per-frame call

    bool bind() const;
    void enter(int state) const;
    ParamValue* parameter(std::string_view name, ParamKind kind, const char* action) const;
    void setParameter(std::string_view name, ParamValue value);
    int chooseTransition() const;
    void pose(const AnimState& state);
    // Moves the clip time on by `step`; returns the events crossed and sets `advanced` to the clip time played.
    std::vector<const ClipEvent*> advanceClock(const Clip* clip, double step, double& advanced);

    // Bound on first use, so these change behind const getters.
    mutable std::string boundPath_;
    mutable bool bindTried_ = false;
    mutable std::shared_ptr<const Controller> controller_;
    mutable std::vector<ParamValue> params_;
    mutable int state_ = -1;
    mutable double time_ = 0;     // clip time within the current loop
    mutable double played_ = 0;   // clip time played since the state was entered
    mutable bool entryPending_ = false;  // time-0 events still to fire
    mutable uint64_t entries_ = 0;       // counts state entries, so a handler's play() is noticed
    mutable std::unordered_map<const Clip*, std::vector<TrackTarget>> targets_;  // per clip, by track
    mutable const Clip* posedClip_ = nullptr;                 // the clip posed last, and its targets
    mutable std::vector<TrackTarget>* posedTargets_ = nullptr;
};

}  // namespace engine
