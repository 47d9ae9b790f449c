// Component: behaviour attached to a GameObject.
// Responsibilities: the lifecycle hooks (creation, activation, first frame, tick, contacts, pointer,
// destruction), the enabled flag, and calls by method name (now, delayed, repeating, as routines).
// Lifecycle, written down once:
//   awake()      once, when the object is first active in the hierarchy (even if the component is disabled)
//   onEnable()   each time the component becomes enabled on an active object (after awake)
//   start()      once, before the component's first tick, only while enabled
//   update()     every frame while enabled on an active object
//   onDisable()  each time it stops being enabled-and-active, and before onDestroy
//   onDestroy()  when the object or the component is destroyed (deferred to the end of the frame)
// Hooks may add, destroy, enable and disable components while the engine walks them; every walk keeps
// the one rule written in core/component_walk.h.
#pragma once

#include <string>
#include <string_view>

#include "core/method_arg.h"
#include "core/object.h"

namespace engine {

class Engine;
class GameObject;
class Collider;
class Gui;
struct TypeInfo;
struct RoutineHandle;
class Routine;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;
    const TypeInfo* type() const { return type_; }
    // False when this component's class has no update() of its own or of a base (unregistered
    // classes count as ticking).
    bool ticks() const { return ticks_; }
    const std::string& typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return live_; }
    bool started() const { return started_; }

    template <class T> T* getComponent() const;

    // Hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    virtual void onGui(Gui& /*gui*/) {}
    // UI pointer events go to the nearest object up the hierarchy that has a component saying yes here.
    virtual bool receivesUiPointer() const { return false; }

    // Calls by method name (as listed by describe()). Unknown names log an error and do nothing.
    bool call(std::string_view method, const MethodArg& arg = {});
    bool hasMethod(std::string_view method) const;
    void invoke(std::string method, float delay);
    void invokeRepeating(std::string method, float delay, float rate);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

    // Waiting routines: run now until their first wait; stopped with the object's deactivation.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

private:
    friend class GameObject;
    friend class Scene;
    friend class TreeBuilder;
    friend class Engine;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool ticks_ = true;  // from type_, set with it
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;          // onEnable delivered and not yet onDisable
    bool destroyRequested_ = false;  // being torn down now
    bool destroyPending_ = false;
};

}  // namespace engine

#include "core/game_object.h"

namespace engine {
template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
}  // namespace engine
