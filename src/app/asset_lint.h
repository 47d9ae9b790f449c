// The asset lint: loads every template, scene, clip and controller under the assets folder and
// reports what would go wrong in play — malformed JSON, an unknown component type, field, tag or
// layer, a reference to nothing, a resource path naming no file, a clip event that no component of
// its animator's object can receive.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// The engine must have every component class registered. Returns one line per problem.
std::vector<std::string> lintAssets(engine::Engine& engine);

}  // namespace app
