// The asset lint: loads every template, scene, clip, controller, sprite meta file and JSON resource
// under the assets folder and reports what would go wrong in play — malformed JSON, a value of the
// wrong type, an unknown component type, field, tag or layer, a reference to nothing, a resource
// path naming no file, a clip event that no component of its animator's object can receive, a
// picture or sound that does not decode whole through the game's own loaders (backend/sdl/media_decode.h)
// — and checks that every resource the game loads by name is there and reads cleanly.
//
// Resources the game loads by name are listed in one table, requiredResources() in asset_lint.cpp:
// a kind, a resource path and an optional checker. Adding one is one line there, e.g.
//
//     {AssetKind::Template, "Prefabs/UI/Card/Card", {}},
//
// Sounds the code plays by name are listed from the code's own constants for them (EndMenu::kWinMusic),
// a stem and a number for every number the code draws; a test fails on any sound path written in
// the code that the table does not hold. The stems of hit sounds that templates give zombies and
// their armour are checked with the templates.
// A listed resource that is missing is a problem; otherwise its checker reads it as the game does
// and appends a line per problem (the plant data's checker also checks each plant's picture and
// root template; each level record's checker checks the layout, background, music and wave schedule it names).
// Templates and scenes need no checker: every file under Prefabs/
// and Scenes/ is built by the lint anyway.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/asset_path.h"

namespace engine {
class Engine;
}

namespace app {

// Reads the resource at `path` as the game does; appends one line per problem.
using ResourceCheck = std::function<void(engine::Engine&, const std::string& path, std::vector<std::string>& problems)>;

struct RequiredResource {
    engine::AssetKind kind;
    std::string path;
    ResourceCheck check;  // may be empty
};

// The resources the game loads by name (see above).
const std::vector<RequiredResource>& requiredResources();

// The engine must have every component class registered. Returns one line per problem; a missing
// or empty assets folder is one problem.
std::vector<std::string> lintAssets(engine::Engine& engine);

}  // namespace app
