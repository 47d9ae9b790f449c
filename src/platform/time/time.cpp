/*
 * Keeps a scaled and a real clock and runs the work waiting on them. Delayed calls, callbacks and
 * routine wake-ups sit in pending_ by id, while an entry in their clock's queue orders them by due
 * time; cancelling erases only the former. beginFrame advances the clocks and comes before runDue,
 * which drains the game queue, the real queue and then the tweens. User code may schedule, cancel
 * or stop work from inside its own call.
 */
#include "time/time.h"

#include <algorithm>

#include "core/component.h"
#include "io/log.h"

namespace engine {

Time::Time(const HandleTable& handles) : handles_(handles) {}

Time::~Time() {
    for (auto& [id, r] : routines_)
        if (r.coroutine) r.coroutine.destroy();
}

void Time::beginFrame(float realDelta) {
    ++frame_;
    realDelta_ = realDelta;
    // The scale is read here only, so a later change counts from the next frame; 0.02 real seconds
    // at scale 0.5 give 0.01.
    deltaTime_ = realDelta * timeScale_;
    realTime_ += realDelta;
    gameTime_ += deltaTime_;
}

uint64_t Time::schedule(Pending p, double due, bool realtime) {
    // Ids start at 1 and are not reused, so 0 can mean none and a leftover queue entry can't match
    // newer work.
    uint64_t id = nextId_++;
    p.due = due;
    p.realtime = realtime;
    pending_.emplace(id, std::move(p));
    (realtime ? realQueue_ : gameQueue_).push({due, nextSeq_++, id});
    return id;
}

void Time::invoke(Component& c, std::string method, float delay, float repeatRate) {
    Pending p;
    p.owner = c.handle();
    p.method = std::move(method);
    p.repeatRate = repeatRate;
    schedule(std::move(p), gameTime_ + std::max(0.0f, delay), false);
}

void Time::cancelInvoke(const Component& c, std::string_view method) {
    // An empty method marks a callback or a routine wake-up, which must stay.
    std::erase_if(pending_, [&](const auto& kv) {
        return kv.second.owner == c.handle() && !kv.second.method.empty() && kv.second.method == method;
    });
}

void Time::cancelInvokes(const Component& c) {
    std::erase_if(pending_, [&](const auto& kv) { return kv.second.owner == c.handle() && !kv.second.method.empty(); });
}

bool Time::isInvoking(const Component& c, std::string_view method) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const auto& kv) {
        return kv.second.owner == c.handle() && !kv.second.method.empty() && kv.second.method == method;
    });
}

std::vector<double> Time::invokeTimesLeft(const Component& c, std::string_view method) const {
    std::vector<double> left;
    for (const auto& [id, p] : pending_)
        if (p.owner == c.handle() && !p.method.empty() && p.method == method) left.push_back(std::max(0.0, p.due - gameTime_));
    std::sort(left.begin(), left.end());
    return left;
}

void Time::after(const Object& owner, float delay, std::function<void()> fn) {
    Pending p;
    p.owner = owner.handle();
    p.fn = std::move(fn);
    schedule(std::move(p), gameTime_ + std::max(0.0f, delay), false);
}

void Time::afterRealtime(const Object& owner, float delay, std::function<void()> fn) {
    Pending p;
    p.owner = owner.handle();
    p.fn = std::move(fn);
    schedule(std::move(p), realTime_ + std::max(0.0f, delay), true);
}

RoutineHandle Time::startRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        log::warn("time: cannot start a routine on inactive object \"{}\"", owner.gameObject().name());
        h.destroy();
        return {};
    }
    uint64_t id = nextId_++;
    // Registered before the first resume so that the body can be found, and stopped, while it
    // runs.
    routines_.emplace(id, RoutineState{h, owner.handle(), owner.gameObject().handle()});
    resumeRoutine(id);
    // The routine may already have finished in that first run; routineRunning then returns false
    // for this id.
    return {id};
}

void Time::resumeRoutine(uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    if (!handles_.lookup(it->second.owner)) return finishRoutine(id);
    Routine::Handle h = it->second.coroutine;
    it->second.running = true;
    h.resume();
    // The body may have started other routines, and an insertion can rehash the map and invalidate
    // the iterator.
    it = routines_.find(id);
    if (it == routines_.end()) return;
    it->second.running = false;
    if (h.done() || it->second.stopRequested) return finishRoutine(id);
    Pending p;
    p.owner = it->second.owner;
    p.routine = id;
    // Without this, a wait(0) begun before runDue would already be due and resume in the same
    // frame.
    p.notBeforeFrame = frame_ + 1;
    bool real = h.promise().waitRealtime;
    it->second.wakeId = schedule(std::move(p), (real ? realTime_ : gameTime_) + std::max(0.0f, h.promise().waitSeconds), real);
}

void Time::finishRoutine(uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    if (it->second.running) {  // stopped from inside its own body: destroy once it has suspended
        it->second.stopRequested = true;
        return;
    }
    pending_.erase(it->second.wakeId);
    Routine::Handle h = it->second.coroutine;
    // Erased before the frame is destroyed, so a local's destructor that calls back in finds the
    // routine already gone.
    routines_.erase(it);
    h.destroy();
}

void Time::stopRoutine(RoutineHandle h) {
    if (h) finishRoutine(h.id);
}

void Time::stopRoutines(const Component& owner) {
    std::vector<uint64_t> ids;
    for (auto& [id, r] : routines_)
        if (r.owner == owner.handle()) ids.push_back(id);
    // The map has no set order; sorting by id ends the routines in the order they were started.
    // The ids are gathered first because finishRoutine erases from the map.
    std::sort(ids.begin(), ids.end());
    for (uint64_t id : ids) finishRoutine(id);
}

void Time::stopRoutinesOn(const GameObject& object) {
    std::vector<uint64_t> ids;
    for (auto& [id, r] : routines_)
        if (r.object == object.handle()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (uint64_t id : ids) finishRoutine(id);
}

bool Time::routineRunning(RoutineHandle h) const {
    auto it = routines_.find(h.id);
    return it != routines_.end() && !it->second.stopRequested;
}

std::optional<double> Time::routineTimeLeft(RoutineHandle h) const {
    auto it = routines_.find(h.id);
    if (it == routines_.end() || it->second.stopRequested) return std::nullopt;
    auto wake = pending_.find(it->second.wakeId);
    if (wake == pending_.end()) return std::nullopt;  // running its body this very moment
    return std::max(0.0, wake->second.due - (wake->second.realtime ? realTime_ : gameTime_));
}

TweenHandle Time::tween(const Object& target, float from, float to, float duration, Ease ease,
                        std::function<void(float)> set, std::function<void()> done) {
    auto t = std::make_unique<TweenState>();
    t->id = nextId_++;
    t->target = target.handle();
    t->from = from;
    t->to = to;
    t->duration = duration;
    t->ease = ease;
    t->set = std::move(set);
    t->done = std::move(done);
    uint64_t id = t->id;
    tweens_.push_back(std::move(t));
    return {id};
}

void Time::killTween(TweenHandle h) {
    // Only marked, because runDue may be walking the list by index; it erases the dead ones at its
    // end.
    for (auto& t : tweens_)
        if (t->id == h.id) t->dead = true;
}

size_t Time::activeTweens() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; });
}

void Time::runPending(uint64_t id, Pending p) {
    if (p.routine) return resumeRoutine(p.routine);
    Object* owner = handles_.lookup(p.owner);
    if (!owner) return;
    if (p.fn) return p.fn();
    auto* c = static_cast<Component*>(owner);
    (void)id;
    c->call(p.method);
}

void Time::runQueue(Queue& q, double now, uint64_t seqLimit) {
    std::vector<Entry> later;  // scheduled during this run: they wait for the next frame
    while (!q.empty() && q.top().due <= now) {
        Entry e = q.top();
        q.pop();
        if (e.seq >= seqLimit) {
            // Kept aside until the loop ends, since pushing it back now would make the loop pop it
            // again at once.
            later.push_back(e);
            continue;
        }
        auto it = pending_.find(e.id);
        if (it == pending_.end()) continue;  // cancelled
        if (it->second.notBeforeFrame > frame_) {
            later.push_back(e);
            continue;
        }
        Pending p = it->second;
        if (p.repeatRate >= 0 && p.routine == 0) {
            // Counted from the planned time, so late frames add no drift: due 1.0 at rate 0.5
            // gives 1.5 even when run at 1.2. The new sequence number is past the limit, so a
            // repeat fires at most once per run. The entry stays in pending_, which lets the
            // method cancel itself.
            it->second.due = e.due + std::max(p.repeatRate, 1e-4f);
            q.push({it->second.due, nextSeq_++, e.id});
        } else {
            pending_.erase(it);
        }
        if (p.routine) {
            // The wake-up is used up. No entry has id 0, so routineTimeLeft reports none while the
            // body runs.
            auto r = routines_.find(p.routine);
            if (r != routines_.end()) r->second.wakeId = 0;
        }
        runPending(e.id, std::move(p));
    }
    for (auto& e : later) q.push(e);
}

void Time::runDue() {
    // One limit serves both queues, so real-time work scheduled by a game-time callback also waits
    // for the next run.
    uint64_t limit = nextSeq_;
    runQueue(gameQueue_, gameTime_, limit);
    runQueue(realQueue_, realTime_, limit);

    if (deltaTime_ > 0) {
        // Counted first, so tweens added by set or done wait for the next run. The vector may grow
        // meanwhile, but t stays valid because each state is held by pointer.
        size_t n = tweens_.size();
        for (size_t i = 0; i < n; ++i) {
            TweenState* t = tweens_[i].get();
            if (t->dead) continue;
            if (!handles_.lookup(t->target)) {
                t->dead = true;
                continue;
            }
            t->elapsed += deltaTime_;
            // A zero or negative duration finishes on the first step. From 0 to 10 over 2 seconds
            // with OutQuad, 0.5 elapsed gives k 0.25 and v 4.375.
            float k = t->duration <= 0 ? 1.0f : static_cast<float>(std::min(1.0, t->elapsed / t->duration));
            float v = t->from + (t->to - t->from) * applyEase(t->ease, k);
            if (t->set) t->set(v);
            if (k >= 1.0f) {
                t->dead = true;
                // set may have destroyed the target, so it is looked up again before done runs.
                if (t->done && handles_.lookup(t->target)) t->done();
            }
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

}  // namespace engine
