/*
 * Turns the project's JSON into the shared name lists and answers lookups on them. Reading starts
 * from the defaults and replaces one part at a time, so a faulty part costs only itself while its
 * problem goes to the reader. A layer or sorting layer is known elsewhere by its position in its
 * list, which makes list order part of the data. Ignored pairs are kept as names, so the test
 * whether two layers meet first turns its indexes back into names.
 */
#include "resources/project_settings.h"

#include <algorithm>

namespace engine {

namespace {

// A non-empty list of names; on a problem the fallback stays.
void readNames(AssetReader& r, const Json& j, const char* key, std::vector<std::string>& names) {
    // A missing key is no problem: the names stay as they are.
    const Json* list = AssetReader::member(j, key);
    if (!list) return;
    std::string at = AssetReader::at("", key);
    if (!r.array(*list, at)) return;
    if (list->empty()) {
        r.fail(at, "the list of names is empty");
        return;
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < list->size(); ++i) {
        std::string name;
        // One bad entry gives up the whole list. Names are gathered in `out` first, so the
        // caller's list is never half replaced.
        if (!r.string((*list)[i], AssetReader::at(at, i), name)) return;
        out.push_back(std::move(name));
    }
    names = std::move(out);
}

}  // namespace

ProjectSettings ProjectSettings::fromJson(const Json& j, AssetReader& r) {
    ProjectSettings s;
    // When the reader refuses the document as a whole, every setting keeps its default.
    if (!r.object(j, "", {"layers", "tags", "sortingLayers", "ignoredLayerPairs", "mix"})) return s;
    if (const Json* mix = AssetReader::member(j, "mix")) s.mix = MixSettings::fromJson(*mix, r, "/mix");
    readNames(r, j, "layers", s.layers);
    readNames(r, j, "tags", s.tags);
    readNames(r, j, "sortingLayers", s.sortingLayers);
    if (s.layers.size() > kMaxLayers) {
        r.fail("/layers", "at most " + std::to_string(kMaxLayers) + " physics layers are supported");
        // The first 16 names stay, so layer indexes run from 0 to 15 and each has a bit in a
        // 16-bit mask.
        s.layers.resize(kMaxLayers);
    }
    if (const Json* pairs = AssetReader::member(j, "ignoredLayerPairs"); pairs && r.array(*pairs, "/ignoredLayerPairs")) {
        for (size_t i = 0; i < pairs->size(); ++i) {
            const Json& p = (*pairs)[i];
            std::string at = AssetReader::at("/ignoredLayerPairs", i);
            std::string a, b;
            if (!p.is_array() || p.size() != 2) {
                r.fail(at, "expected a pair of layer names");
                continue;
            }
            // A pair with a bad name is dropped whole, which leaves those two layers meeting.
            if (!r.string(p[0], AssetReader::at(at, 0), a) || !r.string(p[1], AssetReader::at(at, 1), b)) continue;
            s.ignoredLayerPairs.emplace_back(std::move(a), std::move(b));
        }
    }
    return s;
}

// A name listed twice gives the position of its first entry.
int ProjectSettings::layerIndex(std::string_view name) const {
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

// An index outside the list gives an empty name. It is static because the method returns a
// reference, which must outlive the call.
const std::string& ProjectSettings::layerName(int index) const {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(layers.size()) ? layers[index] : none;
}

int ProjectSettings::sortingLayerIndex(std::string_view name) const {
    auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
    return it == sortingLayers.end() ? -1 : static_cast<int>(it - sortingLayers.begin());
}

bool ProjectSettings::hasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// The order within a pair does not matter: ["A", "B"] also parts B from A. A pair naming the same
// layer twice keeps that layer from meeting itself.
bool ProjectSettings::layersMeet(int a, int b) const {
    const std::string& na = layerName(a);
    const std::string& nb = layerName(b);
    for (auto& [x, y] : ignoredLayerPairs)
        if ((x == na && y == nb) || (x == nb && y == na)) return false;
    return true;
}

}  // namespace engine
