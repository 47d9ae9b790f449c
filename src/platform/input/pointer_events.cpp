/*
 * Turns the pointer's position and left button into hook calls on components. dispatch() first
 * settles what is under the pointer and sends exit and enter, then handles the button, so press()
 * takes the target found in the same frame. The hovered and pressed objects are kept between
 * frames as Ref handles and read through get() at each use.
 */
#include "input/pointer_events.h"

#include <cstdlib>
#include <vector>

#include "core/component_walk.h"
#include "core/game_object.h"
#include "render/cameras.h"
#include "input/input.h"
#include "io/log.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "render/camera.h"
#include "ui/graphic.h"
#include "ui/ui.h"

namespace engine {

namespace {

// A component that is disabled or inactive does not stop the climb; a parent may still receive the
// pointer.
GameObject* uiReceiver(GameObject* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && c->receivesUiPointer()) return o;
    return nullptr;
}

}  // namespace

Graphic* PointerEvents::uiHit(Vec2 screen) {
    const uint64_t changes = ui_.changes();
    // A miss is kept too: hitKnown_ tells a null hit_ from a test never made.
    if (!hitKnown_ || !(screen == hitScreen_) || changes != hitChanges_) {
        hit_ = ui_.raycastAsLaidOut(screen);
        hitKnown_ = true;
        hitScreen_ = screen;
        hitChanges_ = changes;
    } else if (kCheckKeptHit && ui_.raycastAsLaidOut(screen) != hit_.get()) {
        log::error("pointer: the kept UI hit differs from a new hit test; a change was not counted");
        std::abort();
    }
    return hit_.get();
}

GameObject* PointerEvents::findTarget() {
    Vec2 screen = input_.pointerScreen();
    if (Graphic* g = uiHit(screen)) {
        overUi_ = true;
        return uiReceiver(&g->gameObject());
    }
    overUi_ = false;
    return worldTarget();
}

GameObject* PointerEvents::worldTarget() {
    Camera* cam = cameras_.main();
    if (!cam) return nullptr;
    Vec3 p = cam->screenToWorld(input_.pointerScreen());
    Collider* best = nullptr;
    float bestZ = 0;
    for (Collider* c : physics_.overlapPoint(p.xy(), -1)) {
        if (!c || !c->isActiveAndEnabled()) continue;
        float z = c->gameObject().position().z;
        // The order of the overlap list does not matter: z 2 serial 9 beats z 2 serial 7, and z 1
        // serial 3 beats both.
        if (!best || z < bestZ || (z == bestZ && c->serial() > best->serial())) {
            best = c;
            bestZ = z;
        }
    }
    return best ? &best->gameObject() : nullptr;
}

void PointerEvents::deliver(GameObject* target, void (Component::*hook)()) {
    if (!target) return;
    ComponentWalk::of(*target).run([](const Component& c) { return c.isActiveAndEnabled(); },
                                   [&](Component& c) { (c.*hook)(); });
}

void PointerEvents::press() {
    // With nothing hovered this stores null, so dragging onto an object later sends it no drag or
    // release.
    pressed_ = hovered_;
    deliver(pressed_.get(), &Component::onPointerDown);
}

void PointerEvents::release() {
    GameObject* was = pressed_.get();
    // Cleared before the hooks run, so pressed() is already null inside onPointerUp.
    pressed_.reset();
    deliver(was, &Component::onPointerUp);
}

void PointerEvents::dispatch() {
    GameObject* target = findTarget();
    GameObject* old = hovered_.get();
    if (target != old) {
        hovered_ = target;
        deliver(old, &Component::onPointerExit);
        deliver(target, &Component::onPointerEnter);
    }

    const Input& in = input_;
    bool down = in.buttonDown(0), up = in.buttonUp(0), held = in.button(0);
    if (down && up && held) {
        // Released and pressed again within the frame: the old press ends first.
        release();
        press();
    } else {
        // A click within one frame has down and up but not held, so press() must precede
        // release().
        if (down) press();
        else if (held && pressed_) deliver(pressed_.get(), &Component::onPointerDrag);
        if (up) release();
    }
}

}  // namespace engine
