// Resources: the store of everything under assets/, keyed by extension-less paths
// ("Prefabs/Plants/Root/PeaRoot", "Sprites/Plants/PeaRoot", "Sounds/Zombies/groan1").
// Each kind of resource has its file extensions; a missing or unreadable resource is logged once
// and returns empty, and the caller leaves its action undone. Parsed JSON is cached.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/asset_path.h"
#include "core/json.h"
#include "resources/project_settings.h"

namespace engine {

// A template: an object tree (one root) as authored in a JSON file.
struct Template {
    std::string path;  // resource path
    std::string name;  // the root object's name
    Json root;
};

class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    const ProjectSettings& project() const { return project_; }
    // What was wrong with project.json (already logged); empty when it was read cleanly.
    const std::vector<std::string>& projectProblems() const { return projectProblems_; }

    // The file a resource path names, trying the kind's extensions in order.
    std::optional<std::filesystem::path> locate(AssetKind kind, std::string_view path) const;
    bool exists(AssetKind kind, std::string_view path) const { return locate(kind, path).has_value(); }
    static const std::vector<std::string>& extensions(AssetKind kind);
    static const char* kindName(AssetKind kind);

    // Null when missing, malformed or not one object with a string "name" (if it has one); `error`,
    // when given, receives why.
    std::shared_ptr<const Template> loadTemplate(std::string_view path, std::string* error = nullptr);
    // The template a JSON document describes, at resource path `path`; null with `error` when the
    // document is not one object or its "name" is not a string.
    static std::shared_ptr<const Template> templateFromJson(const Json& j, std::string_view path, std::string& error);
    // JSON of any kind (scenes, clips, controllers, text resources); null when missing or malformed,
    // and then `error`, when given, says why.
    std::shared_ptr<const Json> loadJson(AssetKind kind, std::string_view path, std::string* error = nullptr);
    std::optional<std::string> loadText(std::string_view path);

    // Deeper JSON is refused before parsing, so no reader of it recurses without bound.
    static constexpr int kMaxJsonDepth = 200;

    // Parses JSON text; on failure fills `error` with "file:line:column: message". Never throws.
    static std::optional<Json> parseJson(const std::string& text, const std::string& fileForMessages, std::string& error);

    // Every resource path of a kind present on disk (for the asset lint).
    std::vector<std::string> list(AssetKind kind) const;

    void clearCache();

private:
    std::filesystem::path root_;
    template <class T>
    struct Loaded {
        std::shared_ptr<const T> value;
        std::string error;  // why value is null
    };

    ProjectSettings project_;
    std::vector<std::string> projectProblems_;
    std::map<std::pair<int, std::string>, Loaded<Json>, std::less<>> jsonCache_;
    std::map<std::string, Loaded<Template>, std::less<>> templateCache_;
};

// The assets folder the program was built with, or $ROOTSTOCK_ASSETS when set.
std::filesystem::path defaultAssetsRoot();

// Why `root` cannot serve as the assets folder ("... does not exist", "... is not a folder",
// "... is empty"), or nothing when it can.
std::optional<std::string> assetsRootProblem(const std::filesystem::path& root);

}  // namespace engine
