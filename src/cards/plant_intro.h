// PlantIntro: the introduction of one plant on the card selection screen, one per plant of
// "Json/LevelData/PlantIntro" ({"info": [{"name": ..., "Intro": ...}]}). Both keys are needed.
//
// Read through the checked reader: a malformed record is one problem line naming the file and the
// JSON pointer and is left out; the other records are kept. A missing or malformed file leaves no
// introductions, so the screen shows pictures and no text.
#pragma once

#include <string>
#include <vector>

#include "core/asset_reader.h"
#include "core/json.h"

namespace engine {
class Resources;
}

namespace game {

struct PlantIntro {
    std::string name;   // as PlantInfo::name
    std::string Intro;  // the text shown under the picture; it opens with the plant's title and "："

    // The plant's name as the player reads it: the introduction up to its first "：" ("" without one).
    std::string title() const;
};

struct PlantIntros {
    std::vector<PlantIntro> info;

    // The first introduction of `name`, or null.
    const PlantIntro* find(const std::string& name) const;
};

inline constexpr const char* kPlantIntroPath = "Json/LevelData/PlantIntro";

// Every well-formed record; a second record of a name is a problem (the first wins).
PlantIntros readPlantIntros(engine::AssetReader& r, const engine::Json& j);

// Reads kPlantIntroPath; each problem (a missing or malformed file included) goes to `problems`.
PlantIntros loadPlantIntros(engine::Resources& resources, std::vector<std::string>& problems);

}  // namespace game
