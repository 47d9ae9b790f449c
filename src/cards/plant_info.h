// PlantInfo: the record a seed card is built from, one per plant of "Json/LevelData/PlantData"
// ({"info": [records]}). `root` is "" for a root plant; for a head it names the default root planted
// with it on bare ground. A record takes the keys "name", "cooling", "root", "needSun", "isPurple";
// a missing key keeps its default, except "name", which every record needs.
//
// The plant data is read through the checked reader: a malformed record is one problem line
// "<file> at /info/<i>/...: <message>" and is left out; the other records are kept.
#pragma once

#include <string>
#include <vector>

#include "core/asset_reader.h"
#include "core/codec.h"

namespace engine {
class Resources;
}

namespace game {

struct PlantInfo {
    std::string name;
    float cooling = 0;
    std::string root;
    int needSun = 0;
    bool isPurple = false;
};

inline constexpr const char* kPlantDataPath = "Json/LevelData/PlantData";

// The template a card's plant is built from: a root's "Prefabs/Plants/Root/" + name, a head's plain
// form "Prefabs/Plants/Head/" + kind + "/" + name (the kind is the name without its "1"s, so a
// purple card finds its upgraded form).
std::string plantTemplatePath(const PlantInfo& info);

// The card picture of the plant named `name` ("Sprites/Plants/" + name): the plant drawn on its own, as
// its seed card, the planting preview, its level button and the win award show it.
std::string plantPicturePath(const std::string& name);

// One record at JSON pointer `at`; false (with the problem in the reader) when malformed.
bool readPlantInfo(engine::AssetReader& r, const engine::Json& j, const std::string& at, PlantInfo& out);

// Every well-formed record of the plant data. Besides each record's own checks, a second record of
// a name and a head whose root names no root record are problems (the first record of a name wins).
std::vector<PlantInfo> readPlantData(engine::AssetReader& r, const engine::Json& j);

// Reads kPlantDataPath from the resources; each problem (a missing or malformed file included) is
// appended to `problems`.
std::vector<PlantInfo> loadPlantData(engine::Resources& resources, std::vector<std::string>& problems);

// Asked by what shows or draws plants (the selection list, the presents) of whoever holds the level's
// plant data, its rules applied (the level interface: free cards cost nothing there); unanswered,
// they read the plant data themselves.
struct LevelPlantDataAsked {
    std::vector<PlantInfo>* into = nullptr;
};

}  // namespace game

namespace engine {

template <>
struct Codec<game::PlantInfo> : CodecBase<game::PlantInfo> {
    static bool read(const Json& j, game::PlantInfo& v, const ReadContext&, std::string& err) {
        AssetReader r("plant record");
        game::PlantInfo out;
        if (!game::readPlantInfo(r, j, "", out)) return err = r.error(), false;
        v = std::move(out);
        return true;
    }
    static Json write(const game::PlantInfo& v) {
        return {{"name", v.name}, {"cooling", v.cooling}, {"root", v.root}, {"needSun", v.needSun}, {"isPurple", v.isPurple}};
    }
};

}  // namespace engine
