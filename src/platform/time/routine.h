// Routine: a waiting routine written as a C++20 coroutine.
//     Routine blink(Sprite* s) { for (;;) { s->setEnabled(!s->enabled()); co_await wait(0.5f); } }
//     auto h = startRoutine(blink(sprite));
// A routine runs at once until its first wait, then resumes on game time (or real time with
// waitRealtime). It belongs to the component that started it and is stopped when that component's
// object is deactivated or destroyed. A stopped routine's frame is destroyed with its locals.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        float waitSeconds = 0;
        bool waitRealtime = false;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // The scheduler takes the coroutine over.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

struct WaitSeconds {
    float seconds;
    bool realtime = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitSeconds = seconds;
        h.promise().waitRealtime = realtime;
    }
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (stands still while the time scale is 0). wait(0) waits one frame.
inline WaitSeconds wait(float seconds) { return {seconds, false}; }
inline WaitSeconds waitRealtime(float seconds) { return {seconds, true}; }

}  // namespace engine
