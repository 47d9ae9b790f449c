// LevelData: the record that describes one level. Its level script fills every field on scene
// creation and publishes it in the session's levelData, where every other part reads it.
#pragma once

#include <string>
#include <vector>

namespace game {

struct LevelData {
    int level = 0;                        // picks the wave schedule "Json/ZombieData/Level" + level
    std::string levelName;                // title shown during the level
    std::string mapSuffix;                // "Sprites/Background/Background" + mapSuffix
    int rowCount = 0;                     // informational
    int landRowCount = 0;                 // zombies spawn on rows 0 .. landRowCount - 1
    bool isDay = false;                   // sun falls from the sky
    std::string plantingManagementSuffix; // "Prefabs/PlantingManagement/PlantingManagement" + suffix
    std::string backgroundSuffix;         // fight music "Music" + suffix
    std::vector<float> zombieInitPosY;    // world y of each row, row 0 lowest; one mower per entry
    std::vector<std::string> plantCards;  // fixed seed cards by plant name; empty: the player picks
    bool sunManage = false;               // informational
    bool mower = false;                   // lawn mowers are placed when the fight begins
    bool card = false;                    // the card selection list offers plants

    bool operator==(const LevelData&) const = default;
};

}  // namespace game
