#include "lawn/scene_links.h"

#include "cards_sun/sun_number.h"
#include "engine.h"
#include "input/input.h"
#include "io/log.h"
#include "lawn/planting_management.h"
#include "session/game_session.h"
#include "render/camera.h"

namespace game {

engine::Vec3 pointerWorld(engine::Engine& e) {
    engine::Camera* cam = e.mainCamera();
    if (!cam) return {};
    engine::Vec3 p = cam->screenToWorld(e.input().pointerScreen());
    p.z = 0;
    return p;
}

SunNumber* sunCounter(engine::Engine& e) {
    engine::GameObject* o = e.scene().find("Sun Text");
    return o ? o->getComponent<SunNumber>() : nullptr;
}

PlantingManagement* plantingManagement(engine::Engine& e) {
    engine::GameObject* o = e.scene().find("Planting Management");
    return o ? o->getComponent<PlantingManagement>() : nullptr;
}

void caution(engine::Engine& e, const std::string& text) {
    if (gameSession(e).events.raise(CautionAsked{text}) == 0)
        engine::log::warn("lawn: no \"Game Management\" to show the caution \"{}\"", text);
}

}  // namespace game
