/*
 * Gives the level scripts their shared tools: publishing a record to the session, presetting the
 * sun text and timing a one-off action.
 */
#include "level_play/level_controller.h"

#include "core/scene.h"
#include "io/log.h"
#include "level_play/game_management.h"
#include "session/game_session.h"
#include "ui/text.h"

namespace game {

std::string LevelController::scriptName(int level) { return "Level" + std::to_string(level) + "Controller"; }

void LevelController::publish(LevelData record) { gameSession(engine()).levelData = std::move(record); }

void LevelController::presetSun(const std::string& text) {
    // Inactive objects are searched too, so a hidden sun text can still be preset.
    engine::GameObject* sunText = gameObject().scene().findIncludingInactive("Sun Text");
    engine::Text* t = sunText ? sunText->getComponent<engine::Text>() : nullptr;
    if (!t) {
        engine::log::error("{}: no \"Sun Text\" with a text to preset the starting sun", typeName());
        return;
    }
    t->setText(text);
}

// The method is called by name, so the script must register it in describe(), as LevelScript does
// with "belt".
void LevelController::scheduleAction(const char* method) { invoke(method, kActionDelay); }

void LevelController::actionNotBuilt(const char* method) {
    engine::log::warn("{}: the level's action \"{}\" is not built yet", typeName(), method);
}

}  // namespace game
