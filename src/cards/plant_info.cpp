/*
 * Turns the plant data JSON into checked PlantInfo records and derives resource paths from them.
 * loadPlantData() fetches the file and hands it to readPlantData(), which runs readPlantInfo() on
 * each record and then checks the roots across the accepted ones. Problems gather in the reader
 * while reading goes on, so one bad record does not cost the others.
 */
#include "cards/plant_info.h"

#include <set>

#include "resources/resources.h"

namespace game {

using engine::AssetReader;
using engine::Json;

namespace {
constexpr int kMostSun = 100000;  // far above any price; catches a slipped digit
}

bool readPlantInfo(AssetReader& r, const Json& j, const std::string& at, PlantInfo& out) {
    if (!r.object(j, at, {"name", "cooling", "root", "needSun", "isPurple"})) return false;
    // Filled aside and moved to `out` at the very end, so a failed read leaves the caller's record
    // as it was.
    PlantInfo info;
    const Json* name = AssetReader::member(j, "name");
    if (!name) return r.fail(at, "a plant record needs a \"name\"");
    if (!r.string(*name, AssetReader::at(at, "name"), info.name)) return false;
    if (info.name.empty()) return r.fail(AssetReader::at(at, "name"), "the name is empty");
    if (const Json* v = AssetReader::member(j, "cooling")) {
        if (!r.number(*v, AssetReader::at(at, "cooling"), info.cooling)) return false;
        if (info.cooling < 0) return r.fail(AssetReader::at(at, "cooling"), "the cooling time cannot be negative");
    }
    if (const Json* v = AssetReader::member(j, "root"); v && !r.string(*v, AssetReader::at(at, "root"), info.root))
        return false;
    if (const Json* v = AssetReader::member(j, "needSun"); v && !r.integer(*v, AssetReader::at(at, "needSun"), info.needSun, 0, kMostSun))
        return false;
    if (const Json* v = AssetReader::member(j, "isPurple"); v && !r.boolean(*v, AssetReader::at(at, "isPurple"), info.isPurple))
        return false;
    out = std::move(info);
    return true;
}

std::vector<PlantInfo> readPlantData(AssetReader& r, const Json& j) {
    std::vector<PlantInfo> out;
    if (!r.object(j, "", {"info"})) return out;
    const Json* list = AssetReader::member(j, "info");
    if (!list) return r.fail("", "the plant data needs an \"info\" list"), out;
    if (!r.array(*list, "/info")) return out;
    std::set<std::string> names;
    // JSON pointers of the accepted records, index for index with `out`. The two numberings drift
    // once a record is left out: if record 1 is rejected, out[1] came from /info/2, and the root
    // check must report that place.
    std::vector<std::string> ats;
    for (size_t i = 0; i < list->size(); ++i) {
        std::string at = AssetReader::at("/info", i);
        PlantInfo info;
        if (!readPlantInfo(r, (*list)[i], at, info)) continue;
        // Reached by well-formed records only, so a malformed one does not reserve its name
        // against a later good one.
        if (!names.insert(info.name).second) {
            r.fail(AssetReader::at(at, "name"), "a second plant named \"" + info.name + "\"");
            continue;
        }
        out.push_back(std::move(info));
        ats.push_back(at);
    }
    // Waits until all records are in, so a head may come before its root in the file. The named
    // root must have an empty root itself; naming another head is a problem too. The head is
    // reported but stays in the list.
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i].root.empty()) continue;
        bool found = false;
        for (const PlantInfo& p : out) found = found || (p.name == out[i].root && p.root.empty());
        if (!found) r.fail(AssetReader::at(ats[i], "root"), "no root plant named \"" + out[i].root + "\"");
    }
    return out;
}

std::string plantTemplatePath(const PlantInfo& info) {
    if (info.root.empty()) return "Prefabs/Plants/Root/" + info.name;
    std::string kind = info.name;
    // Removes each '1' wherever it stands: a head named "Foo1" has the kind "Foo" and the path
    // "Prefabs/Plants/Head/Foo/Foo1".
    std::erase(kind, '1');
    return "Prefabs/Plants/Head/" + kind + "/" + info.name;
}

std::string plantPicturePath(const std::string& name) { return "Sprites/Plants/" + name; }

std::vector<PlantInfo> loadPlantData(engine::Resources& resources, std::vector<std::string>& problems) {
    std::string error;
    auto j = resources.loadJson(engine::AssetKind::Text, kPlantDataPath, &error);
    if (!j) {
        problems.push_back(error);
        return {};
    }
    AssetReader r(kPlantDataPath, &problems);
    return readPlantData(r, *j);
}

}  // namespace game
