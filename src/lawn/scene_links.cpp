/*
 * Finds the planting controller by object name afresh on each call, keeping no pointer between
 * calls, and sends cautions out as session events.
 */
#include "lawn/scene_links.h"

#include "engine.h"
#include "io/log.h"
#include "lawn/planting_management.h"
#include "session/game_session.h"

namespace game {


PlantingManagement* plantingManagement(engine::Engine& e) {
    engine::GameObject* o = e.scene().find("Planting Management");
    return o ? o->getComponent<PlantingManagement>() : nullptr;
}

void caution(engine::Engine& e, const std::string& text) {
    // A result of 0 means nobody took the event, so the text goes to the log instead.
    if (gameSession(e).events.raise(CautionAsked{text}) == 0)
        engine::log::warn("lawn: no \"Game Management\" to show the caution \"{}\"", text);
}

}  // namespace game
