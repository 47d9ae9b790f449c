// Time: the game clock and everything that waits on it.
// Guarantees: game time advances by the frame time times the time scale, so at time scale 0 delayed
// calls, routines and tweens stand still; due work runs in due-time order (ties in scheduling order),
// and work scheduled while due work runs waits at least until the next frame. Delayed calls end only
// with their component (they still fire while its object is inactive); routines also end when their
// object is deactivated; tweens end quietly when their target is destroyed. The scene reports
// deactivation and destruction through OwnerTimers, the one part of Time core knows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/object.h"
#include "core/owner_timers.h"
#include "time/routine.h"
#include "time/tween.h"

namespace engine {

class Component;
class GameObject;

// Owners are looked up in the engine's handle table, so a dead owner's work is dropped.
class Time : public OwnerTimers {
public:
    explicit Time(const HandleTable& handles);
    ~Time() override;
    Time(const Time&) = delete;
    Time& operator=(const Time&) = delete;

    float deltaTime() const { return deltaTime_; }          // this frame, scaled
    float unscaledDeltaTime() const { return realDelta_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    double time() const { return gameTime_; }                // game seconds since start
    double realTime() const { return realTime_; }
    uint64_t frameCount() const { return frame_; }

    // Delayed and repeating calls of a component's method by name (repeatRate < 0: once).
    void invoke(Component& c, std::string method, float delay, float repeatRate = -1);
    void cancelInvoke(const Component& c, std::string_view method);  // every pending call of that name
    void cancelInvokes(const Component& c);
    bool isInvoking(const Component& c, std::string_view method) const;
    // Seconds until each pending call of that name (a repeating call's next one), soonest first;
    // empty when nothing is pending.
    std::vector<double> invokeTimesLeft(const Component& c, std::string_view method) const;

    // A callback after `delay` seconds, dropped if `owner` is destroyed first.
    void after(const Object& owner, float delay, std::function<void()> fn) override;
    // The same on real time: runs even while the time scale is 0.
    void afterRealtime(const Object& owner, float delay, std::function<void()> fn);

    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineHandle h);
    void stopRoutines(const Component& owner);
    void stopRoutinesOn(const GameObject& object);
    bool routineRunning(RoutineHandle h) const;
    // Seconds until a running routine wakes from its current wait; none when it is not running.
    std::optional<double> routineTimeLeft(RoutineHandle h) const;

    // What the scene tells the clock (OwnerTimers).
    void ownerDeactivated(const GameObject& object) override { stopRoutinesOn(object); }
    void ownerDestroyed(const Component& c) override {
        stopRoutines(c);
        cancelInvokes(c);
    }

    // Tweens a float from `from` to `to`; `set` receives each value; `done` runs at the end.
    // Nothing more happens once `target` is destroyed.
    TweenHandle tween(const Object& target, float from, float to, float duration, Ease ease,
                      std::function<void(float)> set, std::function<void()> done = {});
    void killTween(TweenHandle h);
    size_t activeTweens() const;

    // Frame loop.
    void beginFrame(float realDelta);  // advances both clocks
    void runDue();                      // delayed calls and routines, then tweens

private:
    struct Pending {
        Handle owner;             // the component or object whose death cancels it
        std::string method;       // for calls by name
        float repeatRate = -1;
        std::function<void()> fn; // for callbacks
        uint64_t routine = 0;     // for routine wake-ups
        uint64_t notBeforeFrame = 0;  // a routine resumes on a later frame than the one it waited in
        double due = 0;           // on its clock; kept in step with the queue for the time-left queries
        bool realtime = false;
    };
    struct RoutineState {
        Routine::Handle coroutine;
        Handle owner;             // component
        Handle object;            // its GameObject
        uint64_t wakeId = 0;      // pending wake-up
        bool stopRequested = false;
        bool running = false;     // its body is on the stack (it may have started the routine stopping it)
    };
    struct TweenState {
        uint64_t id;
        Handle target;
        float from, to, duration;
        double elapsed = 0;       // summed like the game clock, so a tween ends with a timer of its length
        Ease ease;
        std::function<void(float)> set;
        std::function<void()> done;
        bool dead = false;
    };
    struct Entry {
        double due;
        uint64_t seq;
        uint64_t id;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    };
    using Queue = std::priority_queue<Entry, std::vector<Entry>, Later>;

    uint64_t schedule(Pending p, double due, bool realtime);
    void runQueue(Queue& q, double now, uint64_t seqLimit);
    void runPending(uint64_t id, Pending p);
    void resumeRoutine(uint64_t id);
    void finishRoutine(uint64_t id);

    const HandleTable& handles_;
    float deltaTime_ = 0, realDelta_ = 0, timeScale_ = 1;
    double gameTime_ = 0, realTime_ = 0;
    uint64_t frame_ = 0;
    uint64_t nextSeq_ = 1;
    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, Pending> pending_;
    Queue gameQueue_, realQueue_;
    std::unordered_map<uint64_t, RoutineState> routines_;
    std::vector<std::unique_ptr<TweenState>> tweens_;
};

}  // namespace engine
