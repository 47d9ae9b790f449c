// LevelScript: the one level script, registered under every "Level" + N + "Controller" name and
// found by that name. init() publishes the record "Json/LevelData/Levels/Level" + N (N read from the
// name it was created under) and presets the starting sun the record names; activate() schedules the
// record's one-off action 2.75 s later. A level whose record is missing or malformed does not start.
#pragma once

#include <string>

#include "level_play/level_controller.h"

namespace engine {
class Registry;
}

namespace game {

class LevelScript : public LevelController {
public:
    static void describe(engine::TypeBuilder<LevelScript>& t);
    bool init() override;
    void activate() override;

    // The one-off actions a record may name.
    void caution();
    void belt();
    void tower();

private:
    std::string action_;  // from the record; empty when the level has none
};

// Registers LevelController and LevelScript under every playable level's script name.
void registerLevelScripts(engine::Registry& registry);

}  // namespace game
