#include "resources/project_settings.h"

#include <algorithm>

#include "io/log.h"

namespace engine {

namespace {
std::vector<std::string> readNames(const Json& j, const char* key, std::vector<std::string> fallback) {
    if (!j.contains(key)) return fallback;
    std::vector<std::string> out;
    if (j[key].is_array())
        for (auto& v : j[key])
            if (v.is_string()) out.push_back(v.get<std::string>());
    if (out.empty()) {
        log::error("project: \"{}\" must be a list of names", key);
        return fallback;
    }
    return out;
}
}  // namespace

ProjectSettings ProjectSettings::fromJson(const Json& j) {
    ProjectSettings s;
    if (!j.is_object()) return s;
    s.layers = readNames(j, "layers", s.layers);
    s.tags = readNames(j, "tags", s.tags);
    s.sortingLayers = readNames(j, "sortingLayers", s.sortingLayers);
    if (j.contains("ignoredLayerPairs") && j["ignoredLayerPairs"].is_array())
        for (auto& p : j["ignoredLayerPairs"])
            if (p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_string())
                s.ignoredLayerPairs.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
    if (s.layers.size() > 16) log::error("project: at most 16 physics layers are supported");
    return s;
}

int ProjectSettings::layerIndex(std::string_view name) const {
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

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

bool ProjectSettings::layersMeet(int a, int b) const {
    const std::string& na = layerName(a);
    const std::string& nb = layerName(b);
    for (auto& [x, y] : ignoredLayerPairs)
        if ((x == na && y == nb) || (x == nb && y == na)) return false;
    return true;
}

}  // namespace engine
