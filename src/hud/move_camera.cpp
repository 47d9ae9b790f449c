/*
 * Pans a camera sideways between two stops. Other code sets a direction flag and enables the
 * component; each frame then takes one step, and reaching the stop clears the flag and disables
 * the component again.
 */
#include "hud/move_camera.h"

#include "core/registry.h"
#include "engine.h"
#include "render/camera.h"

namespace game {

void moveCamera::describe(engine::TypeBuilder<moveCamera>& t) {
    t.field("moveleft", &moveCamera::moveleft)
        .field("moveright", &moveCamera::moveright)
        .field("lPosition", &moveCamera::lPosition)
        .field("rPosition", &moveCamera::rPosition);
}

engine::GameObject& moveCamera::cameraObject() const {
    auto* cam = gameObject().getComponentInParent<engine::Camera>();
    // With no camera on this object or above it, the object itself is moved.
    return cam ? cam->gameObject() : gameObject();
}

void moveCamera::update() {
    engine::GameObject& cam = cameraObject();
    engine::Vec3 p = cam.position();
    float step = kSpeed * engine().time().deltaTime();
    // Right is tested first, so it wins while both flags are set.
    if (moveright) {
        p.x += step;
        if (p.x >= rPosition) {
            p.x = rPosition;
            moveright = false;
            setEnabled(false);
        }
    } else if (moveleft) {
        p.x -= step;
        // From 2.35 to 0.95 is 1.4 units, about 0.35 seconds at speed 4.
        if (p.x <= kLeftStop) {
            p.x = kLeftStop;
            moveleft = false;
            setEnabled(false);
        }
    } else {
        return;
    }
    cam.setPosition(p);
}

}  // namespace game
