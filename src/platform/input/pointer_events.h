// PointerEvents: delivers pointer enter/leave/press/drag/release, UI first, then world colliders.
// Guarantees (dispatch() runs every frame in phase 3, also at time scale 0, right after the frame
// has laid the UI out, so its hit test reads that layout without laying it out again):
//  - The target under the pointer is, over a UI raycast target, the nearest object from the hit
//    graphic upwards with a component that receivesUiPointer() (none: the pointer is still taken from
//    the world); elsewhere, the collider under the main camera's view of the pointer nearest the camera
//    (smallest world z; a tie goes to the collider created last).
//  - A change of target delivers onPointerExit to the old one, then onPointerEnter to the new one.
//  - Left button down delivers onPointerDown to the target and remembers it as pressed; every later
//    frame it is held, onPointerDrag goes to the pressed object; the release delivers onPointerUp to it.
//  - Hooks go to every active, enabled component of the object. A target destroyed meanwhile is forgotten.
#pragma once

#include "core/object.h"

namespace engine {

class Cameras;
class Component;
class GameObject;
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
};

}  // namespace engine
