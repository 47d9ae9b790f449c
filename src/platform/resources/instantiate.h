// Building scene objects from JSON object trees (templates and scene files). See docs/assets.md.
#pragma once

#include <string>
#include <vector>

#include "core/json.h"
#include "core/math.h"

namespace engine {

class Engine;
class GameObject;
struct Template;

// A copy of the template named "<template name>(Clone)", placed at a world position and rotation under
// `parent`, with its creation hooks run. Problems in the file are logged with the file's path.
GameObject* instantiateTemplate(Engine& engine, const Template& t, Vec3 position, Quat rotation, GameObject* parent);

// Builds every root object of a scene file and then runs their creation hooks in order.
bool buildScene(Engine& engine, const Json& scene, const std::string& file);

// Builds a scene file's root objects as children of `holder` (the asset lint uses an inactive holder,
// so that no creation hook runs). Returns the roots.
std::vector<GameObject*> buildSceneUnder(Engine& engine, const Json& scene, const std::string& file, GameObject& holder);

// Problems found while building (unknown components or fields, bad values, dangling references).
// Used by the asset lint; the game only logs them.
struct BuildReport {
    std::vector<std::string> problems;
};
BuildReport& lastBuildReport();

}  // namespace engine
