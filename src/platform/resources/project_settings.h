// ProjectSettings: the names the whole game shares, read from assets/project.json — physics layers,
// tags, sorting layers (drawn in list order), which physics layers meet, and how sound is mixed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/mix_settings.h"
#include "core/asset_reader.h"
#include "core/json.h"

namespace engine {

struct ProjectSettings {
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags{"Untagged"};
    std::vector<std::string> sortingLayers{"Default"};
    std::vector<std::pair<std::string, std::string>> ignoredLayerPairs;  // every other pair meets
    MixSettings mix;

    static constexpr size_t kMaxLayers = 16;  // physics layer masks are 16 bits

    // Reads the settings; each problem goes to the reader and leaves that part at its default.
    static ProjectSettings fromJson(const Json& j, AssetReader& r);

    int layerIndex(std::string_view name) const;  // -1 when unknown
    const std::string& layerName(int index) const;
    int sortingLayerIndex(std::string_view name) const;  // -1 when unknown
    bool hasTag(std::string_view tag) const;
    bool layersMeet(int a, int b) const;
};

}  // namespace engine
