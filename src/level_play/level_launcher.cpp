/*
 * Starts a level by setting the static level number before asking for the scene that reads it.
 */
#include "level_play/level_launcher.h"

#include "core/registry.h"
#include "engine.h"
#include "level_play/game_management.h"

namespace game {

void LevelLauncher::describe(engine::TypeBuilder<LevelLauncher>& t) {
    t.method("startLevel", &LevelLauncher::startLevel);
}

void LevelLauncher::startLevel(int level) {
    GameManagement::level = level;
    // Time scale outlives a scene, so a stopped game would otherwise stay frozen.
    engine().time().setTimeScale(1);
    engine().loadScene("GameScene");
}

}  // namespace game
