/*
 * Turns a parsed JSON progress document into level records and looks them up by level number. The
 * list reader checks the root and its "info" array, hands each element with its path to the record
 * reader, and keeps those that read without a failure.
 */
#include "session/level_info.h"

namespace game {

using engine::AssetReader;
using engine::Json;

namespace {
bool readLevelInfo(AssetReader& r, const Json& j, const std::string& at, LevelInfo& out) {
    if (!r.object(j, at, {"Name", "Plant", "Level", "Pass"})) return false;
    // Filled locally and moved out only at the end, so a bad field leaves `out` as it was; an
    // absent field keeps its LevelInfo default.
    LevelInfo info;
    if (const Json* v = AssetReader::member(j, "Name"); v && !r.string(*v, AssetReader::at(at, "Name"), info.Name, kMaxLevelInfoText))
        return false;
    if (const Json* v = AssetReader::member(j, "Plant"); v && !r.string(*v, AssetReader::at(at, "Plant"), info.Plant, kMaxLevelInfoText))
        return false;
    if (const Json* v = AssetReader::member(j, "Level"); v && !r.integer(*v, AssetReader::at(at, "Level"), info.Level))
        return false;
    if (const Json* v = AssetReader::member(j, "Pass"); v && !r.boolean(*v, AssetReader::at(at, "Pass"), info.Pass))
        return false;
    out = std::move(info);
    return true;
}
}  // namespace

const LevelInfo* LevelInfos::find(int level) const {
    // The first match in list order wins. The pointer leads into `info`, so it must not be kept
    // once the list grows or goes away.
    for (const LevelInfo& l : info)
        if (l.Level == level) return &l;
    return nullptr;
}

LevelInfos readLevelInfos(AssetReader& r, const Json& j) {
    LevelInfos out;
    if (!r.object(j, "", {"info"})) return out;
    const Json* list = AssetReader::member(j, "info");
    if (!list) return r.fail("", "the progress needs an \"info\" list"), out;
    if (!r.array(*list, "/info")) return out;
    for (size_t i = 0; i < list->size(); ++i) {
        LevelInfo info;
        if (readLevelInfo(r, (*list)[i], AssetReader::at("/info", i), info)) out.info.push_back(std::move(info));
    }
    return out;
}

}  // namespace game
