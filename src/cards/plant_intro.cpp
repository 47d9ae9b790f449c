/*
 * Reads the plant introductions and answers lookups by plant name. loadPlantIntros() fetches the
 * JSON, readPlantIntros() walks its list and keeps the records that readPlantIntro() accepts, and
 * find() then searches them in file order. A failure at file or list level gives an empty result,
 * with the reason among the problems.
 */
#include "cards/plant_intro.h"

#include <set>

#include "resources/resources.h"

namespace game {

using engine::AssetReader;
using engine::Json;

// The pointer leads into `info`, so it holds only while that vector is neither changed nor
// destroyed.
const PlantIntro* PlantIntros::find(const std::string& name) const {
    for (const PlantIntro& p : info)
        if (p.name == name) return &p;
    return nullptr;
}

std::string PlantIntro::title() const {
    // Looks for the full-width colon, not the ASCII one: "Bean：Shoots" gives "Bean", while "Bean:
    // Shoots" gives "".
    size_t colon = Intro.find("：");
    return colon == std::string::npos ? std::string() : Intro.substr(0, colon);
}

namespace {
bool readPlantIntro(AssetReader& r, const Json& j, const std::string& at, PlantIntro& out) {
    if (!r.object(j, at, {"name", "Intro"})) return false;
    const Json* name = AssetReader::member(j, "name");
    const Json* intro = AssetReader::member(j, "Intro");
    if (!name) return r.fail(at, "an introduction needs a \"name\"");
    if (!intro) return r.fail(at, "an introduction needs its \"Intro\" text");
    PlantIntro p;
    if (!r.string(*name, AssetReader::at(at, "name"), p.name)) return false;
    // Only the name is tested for being empty here, as it is the key that find() and the duplicate
    // check rely on.
    if (p.name.empty()) return r.fail(AssetReader::at(at, "name"), "the name is empty");
    if (!r.string(*intro, AssetReader::at(at, "Intro"), p.Intro)) return false;
    out = std::move(p);
    return true;
}
}  // namespace

PlantIntros readPlantIntros(AssetReader& r, const Json& j) {
    PlantIntros out;
    if (!r.object(j, "", {"info"})) return out;
    const Json* list = AssetReader::member(j, "info");
    if (!list) return r.fail("", "the introductions need an \"info\" list"), out;
    if (!r.array(*list, "/info")) return out;
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        std::string at = AssetReader::at("/info", i);
        PlantIntro p;
        if (!readPlantIntro(r, (*list)[i], at, p)) continue;
        // The name is recorded after the record has passed its checks, so a malformed first record
        // does not shut out a good second one.
        if (!names.insert(p.name).second) {
            r.fail(AssetReader::at(at, "name"), "a second introduction of \"" + p.name + "\"");
            continue;
        }
        out.info.push_back(std::move(p));
    }
    return out;
}

PlantIntros loadPlantIntros(engine::Resources& resources, std::vector<std::string>& problems) {
    std::string error;
    auto j = resources.loadJson(engine::AssetKind::Text, kPlantIntroPath, &error);
    if (!j) {
        problems.push_back(error);
        return {};
    }
    AssetReader r(kPlantIntroPath, &problems);
    return readPlantIntros(r, *j);
}

}  // namespace game
