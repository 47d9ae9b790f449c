/*
 * Fits a canvas object to its camera's view. Being enabled puts the canvas in the Ui's list.
 */
#include "ui/canvas.h"

#include "ui/ui.h"

#include "core/registry.h"
#include "engine.h"
#include "render/camera.h"

namespace engine {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("worldCamera", &Canvas::worldCamera);
}

Camera* Canvas::camera() const {
    if (Camera* c = worldCamera.get()) return c;
    return engine().mainCamera();
}

void Canvas::onEnable() { engine().ui().addCanvas(*this); }
void Canvas::onDisable() { engine().ui().removeCanvas(*this); }

void Canvas::placeOnCamera() {
    Camera* cam = camera();
    // The resolution is a divisor below, so a zero or negative one leaves the object where it was.
    if (!cam || referenceResolution.x <= 0 || referenceResolution.y <= 0) return;
    GameObject& o = gameObject();
    Vec3 c = cam->gameObject().position();
    o.setPosition({c.x, c.y, o.position().z});
    // World units per canvas unit: a view 16 wide over 1280 units gives 0.0125.
    Vec3 want{cam->worldWidth() / referenceResolution.x, cam->worldHeight() / referenceResolution.y, o.lossyScale().z};
    Vec3 parentScale = o.parent() ? o.parent()->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    // Local scale is relative to the parent, so its scale is divided out: 0.0125 under a parent
    // scaled by 2 becomes 0.00625.
    o.setLocalScale({div(want.x, parentScale.x), div(want.y, parentScale.y), div(want.z, parentScale.z)});
}

}  // namespace engine
