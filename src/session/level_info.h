// LevelInfo: one level of the player's progress — its menu title, the plant it awards, its number
// and whether it has been won. LevelInfos is the whole list, in menu order; the default copy is the
// resource "Json/LevelData/LevelData" ({"info": [{"Name", "Plant", "Level", "Pass"}]}).
//
// Read through the checked reader: an absent key leaves "", 0 or false; a key of the wrong type (or
// an unknown key) is one problem line naming the file and the JSON pointer, and that record is left
// out while the others are kept. A file that is not an object with an "info" list gives no records.
// A title or a plant name over kMaxLevelInfoText bytes is such a problem too: the save file is the
// player's to edit, and a title of any length would be held and rewritten on every win.
//
// The default progress awards the pea head on the first level, so a new player starts with a root and
// a head to graft; each following adventure level hands out one plant more, in the order the pea
// family grows (wall-nut, split pea, snow pea, pea pod, snow-pea shooter, snow king). Levels after
// the last new plant repeat earlier awards until more plants join the plant data.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/asset_reader.h"
#include "core/json.h"

namespace engine {
class Resources;
}

namespace game {

struct LevelInfo {
    std::string Name;   // the level button's title
    std::string Plant;  // the plant the level awards (and shows on its button)
    int Level = 0;
    bool Pass = false;
};

struct LevelInfos {
    std::vector<LevelInfo> info;

    // The first record of level `level`, or null.
    const LevelInfo* find(int level) const;
};

inline constexpr const char* kLevelDataDir = "Json/LevelData/";
inline constexpr size_t kMaxLevelInfoText = 256;  // bytes of a Name or a Plant; the shipped ones are under 20

LevelInfos readLevelInfos(engine::AssetReader& r, const engine::Json& j);

}  // namespace game
