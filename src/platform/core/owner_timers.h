// OwnerTimers: what the scene needs of the clock, and nothing more. Timers, routines and tweens are
// owned by a component or object; the scene tells the clock when an owner goes inactive or is
// destroyed, and asks for the one delayed callback it schedules itself (destroying after a delay).
// The clock (time/Time) implements it; core never includes the clock.
#pragma once

#include <functional>

namespace engine {

class Component;
class GameObject;
class Object;

class OwnerTimers {
public:
    virtual ~OwnerTimers() = default;
    // The object went inactive in the hierarchy: its components' routines stop (delayed calls go on).
    virtual void ownerDeactivated(const GameObject& object) = 0;
    // The component is being destroyed: its routines stop and its delayed calls are cancelled.
    virtual void ownerDestroyed(const Component& component) = 0;
    // `fn` after `delay` seconds of game time, dropped if `owner` is destroyed first.
    virtual void after(const Object& owner, float delay, std::function<void()> fn) = 0;

protected:
    OwnerTimers() = default;
    OwnerTimers(const OwnerTimers&) = default;
    OwnerTimers& operator=(const OwnerTimers&) = default;
};

}  // namespace engine
