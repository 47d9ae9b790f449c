/*
 * Plays a state machine of clips on a game object. Once a frame advance() moves the clip clock,
 * poses the object, applies the clip's motion, sends the events the clock crossed, and last picks
 * at most one transition. The setters store values that those transitions test, so they take
 * effect at the end of a frame, while play() switches the state at once. Entry points go through
 * bind(), which loads the controller when its path is new, even from const getters. Poses and
 * event handlers can run game code that destroys or re-enters this animator, so advance() checks
 * for that between steps.
 */
#include "anim/animator.h"

#include <algorithm>
#include <cmath>

#include "anim/animation.h"
#include "anim/clip.h"
#include "core/registry.h"
#include "engine.h"
#include "io/log.h"

namespace engine {

namespace {
// A very short looping clip at a high rate would otherwise fire its events without bound in one frame.
constexpr int kMaxLoopsPerFrame = 64;
}  // namespace

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller).field("speed", &Animator::speed);
}

void Animator::onEnable() { engine().animation().add(*this); }
void Animator::onDisable() { engine().animation().remove(*this); }

// The path is remembered before loading, so a controller that failed is not asked for again until
// the path changes.
bool Animator::bind() const {
    if (bindTried_ && boundPath_ == controller.path) return controller_ != nullptr;
    bindTried_ = true;
    boundPath_ = controller.path;
    controller_.reset();
    params_.clear();
    targets_.clear();
    // posedTargets_ points into the map just cleared; forgetting the clip makes pose() look its
    // targets up afresh.
    posedClip_ = nullptr;
    state_ = -1;
    // Counted here as well as in enter(), so a rebind that ends without a controller still shows
    // as a change to a running advance().
    ++entries_;
    if (controller.path.empty()) return false;
    controller_ = engine().animation().controller(controller.path);
    if (!controller_) return false;
    for (const Parameter& p : controller_->parameters) params_.push_back(p.initial);
    enter(controller_->defaultState);
    return true;
}

// Neither poses nor fires anything: the clock is rewound and the time-0 events wait for the next
// advanceClock().
void Animator::enter(int state) const {
    state_ = state;
    time_ = 0;
    played_ = 0;
    entryPending_ = true;
    ++entries_;
}

// The pointer leads into params_, so it holds only until the next rebind. The kind check is what
// lets the getters call std::get without it throwing.
ParamValue* Animator::parameter(std::string_view name, ParamKind kind, const char* action) const {
    if (!bind()) {
        // A controller that failed to load was reported when it was read.
        if (controller.path.empty())
            log::error("animator on \"{}\": cannot {} \"{}\": no controller", gameObject().path(), action, name);
        return nullptr;
    }
    int i = controller_->findParameter(name);
    if (i < 0) {
        log::error("animator on \"{}\": cannot {} \"{}\": controller \"{}\" has no such parameter", gameObject().path(),
                   action, name, controller_->path);
        return nullptr;
    }
    const Parameter& p = controller_->parameters[static_cast<size_t>(i)];
    if (p.kind != kind) {
        log::error("animator on \"{}\": cannot {} \"{}\" as {}: the parameter is {}", gameObject().path(), action, name,
                   paramKindName(kind), paramKindName(p.kind));
        return nullptr;
    }
    return &params_[static_cast<size_t>(i)];
}

void Animator::setBool(std::string_view name, bool value) {
    if (ParamValue* p = parameter(name, ParamKind::Bool, "set")) *p = value;
}
void Animator::setInt(std::string_view name, int value) {
    if (ParamValue* p = parameter(name, ParamKind::Int, "set")) *p = value;
}
void Animator::setFloat(std::string_view name, float value) {
    if (ParamValue* p = parameter(name, ParamKind::Float, "set")) *p = value;
}
bool Animator::getBool(std::string_view name) const {
    const ParamValue* p = parameter(name, ParamKind::Bool, "read");
    return p ? std::get<bool>(*p) : false;
}
int Animator::getInt(std::string_view name) const {
    const ParamValue* p = parameter(name, ParamKind::Int, "read");
    return p ? std::get<int>(*p) : 0;
}
float Animator::getFloat(std::string_view name) const {
    const ParamValue* p = parameter(name, ParamKind::Float, "read");
    return p ? std::get<float>(*p) : 0.0f;
}

bool Animator::hasParameter(std::string_view name) const { return bind() && controller_->findParameter(name) >= 0; }

void Animator::play(std::string_view state) {
    if (!bind()) {
        log::error("animator on \"{}\": cannot play \"{}\": no controller loaded", gameObject().path(), state);
        return;
    }
    int s = controller_->findState(state);
    if (s < 0) {
        log::error("animator on \"{}\": controller \"{}\" has no state \"{}\"", gameObject().path(), controller_->path, state);
        return;
    }
    enter(s);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return bind() && state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].name : none;
}

float Animator::normalizedTime() const {
    if (!bind() || state_ < 0) return 0;
    const Clip* clip = controller_->states[static_cast<size_t>(state_)].clip.get();
    // With no length to divide by, the state counts as fully played, so a transition with an exit
    // time of 1 or less can leave it at once.
    if (!clip || clip->length <= 0) return 1;
    // Uses played_, which does not wrap: a looping 2 s clip after 5 s gives 2.5, though time_
    // stands at 1.
    return static_cast<float>(played_ / clip->length);
}

std::vector<const ClipEvent*> Animator::advanceClock(const Clip* clip, double step, double& advanced) {
    std::vector<const ClipEvent*> due;
    bool fromStart = entryPending_;
    entryPending_ = false;
    advanced = 0;
    if (!clip) return due;
    // Events in (from, to], or [from, to] where the span starts a state or a loop.
    auto collect = [&](double from, double to, bool inclusive) {
        for (const ClipEvent& ev : clip->events)
            if ((inclusive ? ev.time >= from : ev.time > from) && ev.time <= to) due.push_back(&ev);
    };
    double length = clip->length;
    // A looping clip of zero length is handled here too, since the loop below would never bring
    // `to` under it. At 0.9 of a 1 s clip, a step of 0.3 stops at 1 with 0.1 advanced; the next
    // frame spans (1, 1], so the end event does not fire again.
    if (length <= 0 || !clip->loop) {
        double to = std::min(time_ + step, std::max(length, 0.0));
        collect(time_, to, fromStart);
        advanced = to - time_;
        time_ = to;
        return due;
    }
    double from = time_;
    double to = time_ + step;
    bool inclusive = fromStart;
    // From 0.75 in a 1 s clip, a step of 0.5 collects (0.75, 1] and then [0, 0.25]. Landing
    // exactly on the end wraps to 0, so end and time-0 events fire in the same frame.
    for (int loops = 0; to >= length; ++loops) {
        collect(from, length, inclusive);
        to -= length;
        from = 0;
        inclusive = true;
        // Drops the remaining whole loops with their events but keeps the phase, so the clock ends
        // where it would have anyway.
        if (loops == kMaxLoopsPerFrame) to = std::fmod(to, length);
    }
    collect(from, to, inclusive);
    time_ = to;
    advanced = step;
    return due;
}

void Animator::pose(const AnimState& state) {
    const Clip* clip = state.clip.get();
    if (!clip) return;
    // Most frames pose the clip of the frame before; the map's entries stay where they are.
    if (clip != posedClip_) {
        posedTargets_ = &targets_[clip];
        posedClip_ = clip;
    }
    applyPose(*clip, static_cast<float>(time_), gameObject(), *posedTargets_);
}

// Any-state transitions go before the state's own, and within each list the first that passes
// wins. Parameters are not reset by a transition, so a bool stays set until someone clears it.
int Animator::chooseTransition() const {
    auto passes = [&](const Transition& t) {
        if (t.exitTime && normalizedTime() < *t.exitTime) return false;
        for (const Condition& c : t.conditions)
            if (!c.holds(params_[static_cast<size_t>(c.parameter)])) return false;
        return true;
    };
    for (int i : controller_->anyStateTransitions) {
        const Transition& t = controller_->transitions[static_cast<size_t>(i)];
        // Without this, a condition that stays true would restart the state each frame.
        if (t.to == state_ && !t.toSelf) continue;
        if (passes(t)) return t.to;
    }
    for (int i : controller_->states[static_cast<size_t>(state_)].transitions) {
        const Transition& t = controller_->transitions[static_cast<size_t>(i)];
        if (passes(t)) return t.to;
    }
    return -1;
}

void Animator::advance(float dt) {
    if (!bind() || state_ < 0) return;
    // Handlers may rebind or re-enter; notice the change. What this frame plays stays valid: the
    // animation system keeps every controller it has read for as long as the engine lives.
    const Controller* playing = controller_.get();
    const uint64_t entry = entries_;
    Ref<Animator> self(this);
    auto stillPlaying = [&] { return self && isActiveAndEnabled() && entries_ == entry && controller_.get() == playing; };

    const AnimState& state = playing->states[static_cast<size_t>(state_)];
    const Clip* clip = state.clip.get();
    double rate = static_cast<double>(std::max(0.0f, speed)) * state.speed;
    double advanced = 0;
    std::vector<const ClipEvent*> due = advanceClock(clip, static_cast<double>(dt) * rate, advanced);
    // A clip that does not loop takes the clock itself, so it reaches exactly its length and an
    // exit time of 1 passes without rounding error.
    played_ = clip && !clip->loop ? time_ : played_ + advanced;

    if (clip) {
        pose(state);
        // Posing can switch objects and components on or off, and their hooks may have destroyed
        // this one.
        if (!self) return;
        // Moves by clip time played, not by dt, so motion scales with the speed and ends with a
        // clip that does not loop.
        if (advanced > 0 && (clip->motion.x != 0 || clip->motion.y != 0)) {
            float s = static_cast<float>(advanced);
            gameObject().translate({clip->motion.x * s, clip->motion.y * s, 0}, true);
        }
    }
    for (const ClipEvent* ev : due) {
        // A handler that disables, destroys or re-enters the animator cancels the events still due
        // from the old state, and the transition below.
        if (!stillPlaying()) return;
        gameObject().sendMessage(ev->method, ev->arg);
    }
    if (!stillPlaying()) return;
    int next = chooseTransition();
    if (next < 0) return;
    enter(next);
    // Shows the new state's first frame now rather than one frame late; its time-0 events follow
    // in the next advance(). Nothing may touch members after this, as the pose can destroy the
    // object.
    pose(playing->states[static_cast<size_t>(next)]);
}

}  // namespace engine
