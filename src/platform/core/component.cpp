/*
 * Carries out a component's requests by passing them to the systems that own the work. Enabling
 * goes through the owner's scene, timers and routines through the engine's time object, and calls
 * by name through the method table of type_. Whatever reaches the scene or engine needs owner_ to
 * be set first.
 */
#include "core/component.h"

#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "time/time.h"

namespace engine {

Component::~Component() = default;

Engine& Component::engine() const { return owner_->engine(); }

// Works without a type, so error messages can name an unregistered component too.
const std::string& Component::typeName() const {
    static const std::string unknown = "Component";
    return type_ ? type_->name : unknown;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // The flag changes before the scene is told, so refreshLive sees the new state. Setting the
    // same value again returns early and triggers no refresh.
    enabled_ = on;
    owner_->scene().refreshLive(*this);
}

bool Component::hasMethod(std::string_view method) const { return type_ && type_->findMethod(method); }

// True means the method was run. Argument kinds must match exactly, except that an int is widened
// for a float method: 3 arrives as 3.0f, while a float for an int method is refused.
bool Component::call(std::string_view method, const MethodArg& arg) {
    const MethodInfo* m = type_ ? type_->findMethod(method) : nullptr;
    if (!m) {
        log::error("call: {} on \"{}\" has no method \"{}\"", typeName(), owner_->path(), method);
        return false;
    }
    ArgKind given = argKind(arg);
    if (given != m->arg) {
        // An int where a float is wanted is fine; a missing argument is not.
        if (m->arg == ArgKind::Float && given == ArgKind::Int) {
            m->call(*this, static_cast<float>(std::get<int>(arg)));
            return true;
        }
        log::error("call: {}.{} on \"{}\" takes a different argument", typeName(), method, owner_->path());
        return false;
    }
    m->call(*this, arg);
    return true;
}

void Component::invoke(std::string method, float delay) {
    // The check must come before the name is moved away below. It only logs; the request is still
    // passed on.
    if (!hasMethod(method)) log::error("invoke: {} has no method \"{}\"", typeName(), method);
    engine().time().invoke(*this, std::move(method), delay);
}

void Component::invokeRepeating(std::string method, float delay, float rate) {
    if (!hasMethod(method)) log::error("invoke: {} has no method \"{}\"", typeName(), method);
    engine().time().invoke(*this, std::move(method), delay, rate);
}

void Component::cancelInvoke(std::string_view method) { engine().time().cancelInvoke(*this, method); }
void Component::cancelInvoke() { engine().time().cancelInvokes(*this); }
bool Component::isInvoking(std::string_view method) const { return engine().time().isInvoking(*this, method); }

RoutineHandle Component::startRoutine(Routine routine) { return engine().time().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineHandle h) { engine().time().stopRoutine(h); }
void Component::stopAllRoutines() { engine().time().stopRoutines(*this); }

}  // namespace engine
