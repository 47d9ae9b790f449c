// LevelManager: the player's progress.
// FIXME: only the record of wins is built: passed levels are kept in memory for the run of the
// program and logged. The save file ("LevelData.json" in the data folder, created from
// "Json/LevelData/LevelData") with its reading, writing and pass buttons is still to come.
#pragma once

namespace game {

class LevelManager {
public:
    // Marks level `level` passed.
    static void UpdateLevelInfo(int level);
    // Whether UpdateLevelInfo has marked it during this run.
    static bool passed(int level);
};

}  // namespace game
