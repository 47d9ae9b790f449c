// A resource path held in a field ("Prefabs/Plants/Root/PeaRoot"), typed by the kind of resource it
// names so the asset lint can tell a dangling path from a good one.
#pragma once

#include <string>

namespace engine {

enum class AssetKind { Template, Scene, Sprite, Sound, Text, Clip, Controller };

template <AssetKind K>
struct AssetPath {
    static constexpr AssetKind kind = K;
    std::string path;
    AssetPath() = default;
    AssetPath(std::string p) : path(std::move(p)) {}
    AssetPath(const char* p) : path(p) {}
    bool empty() const { return path.empty(); }
    bool operator==(const AssetPath&) const = default;
};

using TemplatePath = AssetPath<AssetKind::Template>;
using SpritePath = AssetPath<AssetKind::Sprite>;
using SoundPath = AssetPath<AssetKind::Sound>;
using ControllerPath = AssetPath<AssetKind::Controller>;
using TextPath = AssetPath<AssetKind::Text>;

}  // namespace engine
