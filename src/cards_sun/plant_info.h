// PlantInfo: the record a seed card is built from, one per plant of "Json/LevelData/PlantData".
// `root` is "" for a root plant; for a head it names the default root planted with it on bare
// ground. Records read from JSON take the keys "name", "cooling", "root", "needSun", "isPurple";
// a missing key keeps its default.
#pragma once

#include <string>

#include "core/codec.h"

namespace game {

struct PlantInfo {
    std::string name;
    float cooling = 0;
    std::string root;
    int needSun = 0;
    bool isPurple = false;
};

}  // namespace game

namespace engine {

template <>
struct Codec<game::PlantInfo> : CodecBase<game::PlantInfo> {
    static bool read(const Json& j, game::PlantInfo& v, const ReadContext& ctx, std::string& err) {
        if (!j.is_object()) return err = "expected a plant record", false;
        game::PlantInfo out;
        if (j.contains("name") && !Codec<std::string>::read(j["name"], out.name, ctx, err)) return err = "name: " + err, false;
        if (j.contains("cooling") && !Codec<float>::read(j["cooling"], out.cooling, ctx, err)) return err = "cooling: " + err, false;
        if (j.contains("root") && !Codec<std::string>::read(j["root"], out.root, ctx, err)) return err = "root: " + err, false;
        if (j.contains("needSun") && !Codec<int>::read(j["needSun"], out.needSun, ctx, err)) return err = "needSun: " + err, false;
        if (j.contains("isPurple") && !Codec<bool>::read(j["isPurple"], out.isPurple, ctx, err)) return err = "isPurple: " + err, false;
        v = std::move(out);
        return true;
    }
    static Json write(const game::PlantInfo& v) {
        return {{"name", v.name}, {"cooling", v.cooling}, {"root", v.root}, {"needSun", v.needSun}, {"isPurple", v.isPurple}};
    }
};

}  // namespace engine
