/*
 * Converts the pointer's screen position to world space on each call.
 */
#include "session/pointer_world.h"

#include "engine.h"
#include "input/input.h"
#include "render/camera.h"

namespace game {

engine::Vec3 pointerWorld(engine::Engine& e) {
    engine::Camera* cam = e.mainCamera();
    if (!cam) return {};
    engine::Vec3 p = cam->screenToWorld(e.input().pointerScreen());
    // Overwrites the camera's depth; x and y stay.
    p.z = 0;
    return p;
}

}  // namespace game
