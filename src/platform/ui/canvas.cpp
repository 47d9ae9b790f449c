/*
 * Fits a UI canvas to its camera's view and works out its rank among the sorting layers. A canvas
 * is known to the Ui only between onEnable and onDisable. placeOnCamera uses the camera's position
 * and view size at that moment, so it must run after the camera has moved.
 */
#include "ui/canvas.h"

#include "ui/ui.h"

#include "core/registry.h"
#include "engine.h"
#include "render/camera.h"
#include "resources/project_settings.h"
#include "resources/resources.h"

namespace engine {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution)
        .field("sortingLayer", &Canvas::sortingLayer)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("worldCamera", &Canvas::worldCamera);
}

int Canvas::sortingLayerRank() const {
    const ProjectSettings& project = engine().resources().project();
    int index = project.sortingLayerIndex(sortingLayer);
    return index < 0 ? static_cast<int>(project.sortingLayers.size()) : index;
}

Camera* Canvas::camera() const {
    if (Camera* c = worldCamera.get()) return c;
    return engine().mainCamera();
}

void Canvas::onEnable() { engine().ui().addCanvas(*this); }
void Canvas::onDisable() { engine().ui().removeCanvas(*this); }

void Canvas::placeOnCamera() {
    Camera* cam = camera();
    if (!cam || referenceResolution.x <= 0 || referenceResolution.y <= 0) return;
    GameObject& o = gameObject();
    Vec3 c = cam->gameObject().position();
    o.setPosition({c.x, c.y, o.position().z});
    Vec3 want{cam->worldWidth() / referenceResolution.x, cam->worldHeight() / referenceResolution.y, o.lossyScale().z};
    // The wanted scale is in world terms, so the parent's is divided out: a view 16 wide over 1280
    // units needs 0.0125, or 0.00625 under a parent scaled by 2.
    Vec3 parentScale = o.parent() ? o.parent()->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    o.setLocalScale({div(want.x, parentScale.x), div(want.y, parentScale.y), div(want.z, parentScale.z)});
}

}  // namespace engine
