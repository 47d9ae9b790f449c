// PointerEvents: delivers pointer enter/leave/press/drag/release, UI first, then world colliders.
// Guarantees (dispatch() runs every frame in phase 3, also at time scale 0, after the UI was laid
// out, so its hit test reads that layout without laying it out again):
//  - The UI is hit-tested again only when the pointer moved or the UI counts a change (Ui::changes:
//    a widget moved, shown, hidden, reshaped, its components started or stopped); otherwise the
//    graphic found last is still the one under the pointer. The receiver above it and the world
//    below are looked up every frame: the world's point query is a walk of the broad phase's tree,
//    cheap next to a walk of every widget, and its colliders move every frame.
//  - The target under the pointer is, over a UI raycast target, the nearest object from the hit
//    graphic upwards with a component that receivesUiPointer() (none: the pointer is still taken from
//    the world); elsewhere, the collider under the main camera's view of the pointer nearest the camera
//    (smallest world z; a tie goes to the collider created last).
//  - A change of target delivers onPointerExit to the old one, then onPointerEnter to the new one.
//  - Left button down delivers onPointerDown to the target and remembers it as pressed; every later
//    frame it is held, onPointerDrag goes to the pressed object; the release delivers onPointerUp to it.
//  - Hooks go to every active, enabled component of the object. A target destroyed meanwhile is forgotten.
#pragma once

#include <cstdint>

#include "core/math.h"
#include "core/object.h"

namespace engine {

class Cameras;
class Component;
class GameObject;
class Graphic;
class Input;
class Physics;
class Ui;

class PointerEvents {
public:
    PointerEvents(const Input& input, Ui& ui, Physics& physics, const Cameras& cameras)
        : input_(input), ui_(ui), physics_(physics), cameras_(cameras) {}
    void dispatch();

    GameObject* hovered() const { return hovered_.get(); }
    GameObject* pressed() const { return pressed_.get(); }
    bool overUi() const { return overUi_; }

private:
    GameObject* findTarget();
    Graphic* uiHit(Vec2 screen);
    GameObject* worldTarget();
    void deliver(GameObject* target, void (Component::*hook)());
    void press();
    void release();

    const Input& input_;
    Ui& ui_;
    Physics& physics_;
    const Cameras& cameras_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    bool overUi_ = false;
#ifdef NDEBUG
    static constexpr bool kCheckKeptHit = false;
#else
    // Debug builds hit-test again whenever the kept hit is used, and stop on a difference.
    static constexpr bool kCheckKeptHit = true;
#endif
    // The last UI hit test: where, at which count of UI changes, and what it found.
    bool hitKnown_ = false;
    Vec2 hitScreen_;
    uint64_t hitChanges_ = 0;
    Ref<Graphic> hit_;
};

}  // namespace engine
