// LevelManager: the player's progress.
// GetLevelInfos() reads the default progress "Json/LevelData/LevelData" (every read goes to the
// resource again, no cache) and marks the levels won during this run, as a win marks the first
// unwon record of its level. A missing or malformed default copy is logged and leaves only its
// well-formed records (none when the file itself is unreadable).
// FIXME: the save file ("LevelData.json" in the data folder, created from the default copy) with its
// writing and pass buttons is still to come; until then wins last only as long as the program.
#pragma once

#include <string>

#include "menu/level_info.h"

namespace engine {
class Resources;
}

namespace game {

class LevelManager {
public:
    static inline std::string dataName = "LevelData";  // the save file's and its default copy's base name

    // The current progress.
    static LevelInfos GetLevelInfos(engine::Resources& resources);
    // The default copy, as shipped.
    static LevelInfos GetDefaultLevelInfos(engine::Resources& resources);

    // Marks level `level` passed.
    static void UpdateLevelInfo(int level);
    // Whether UpdateLevelInfo has marked it during this run.
    static bool passed(int level);
};

}  // namespace game
