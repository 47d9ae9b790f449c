// LevelScript: the one level script, registered under every "Level" + N + "Controller" name and
// found by that name. init() publishes the record "Json/LevelData/Levels/Level" + N (N read from the
// name it was created under) and presets the starting sun the record names; activate() schedules the
// record's one-off action 2.75 s later. A level whose record is missing or malformed does not start.
// The actions: caution() shows the level's hint (the second level first gets two free three-socket
// pea roots); belt() shows the hint of the last adventure level or, in the custom level, makes
// every card free and shows the row buttons; tower() plants the turret level's tower free, brings
// the game-over line up to it, shows how to steer it and puts the shovel panel away. The belt
// switch is not built yet.
#pragma once

#include <cstddef>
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
    void announce(const char* method);  // one log line as an action runs
    void showHint();
    void presetRoots();
    // Root `root` into the first cell of layout child `row`, free.
    void plantGift(const char* root, size_t row);
    void makeCardsFree();

    std::string action_;  // from the record; empty when the level has none
    int level_ = -1;
};

// Registers LevelController and LevelScript under every playable level's script name.
void registerLevelScripts(engine::Registry& registry);

}  // namespace game
