// Building scene objects from JSON object trees (templates and scene files). See docs/assets.md.
//
// Guarantees: every JSON value is checked before it is used (nothing here throws); each problem is
// one line "<file> at <JSON pointer>: <message>" in the caller's BuildReport, and the builder goes on
// with the rest. An object whose header (name, tag, layer, active, position, rotation, scale,
// template) has a wrong type is skipped with its subtree; an unknown component or field is skipped.
// One build creates at most kMaxBuildObjects objects, so a template that includes itself cannot
// explode: the build is cut there and that is reported once.
#pragma once

#include <string>
#include <vector>

#include "core/json.h"
#include "core/math.h"

namespace engine {

class Engine;
class GameObject;
struct Template;

// Problems found while building (malformed headers, unknown components or fields, bad values,
// dangling references). The game logs them; the asset lint collects them.
struct BuildReport {
    std::vector<std::string> problems;
    bool clean() const { return problems.empty(); }
};

constexpr int kMaxBuildObjects = 5000;   // objects one instantiation or scene may create
constexpr int kMaxTemplateNesting = 16;  // templates within templates
constexpr int kMaxObjectDepth = 100;     // levels of the object hierarchy one build may create

// A copy of the template named "<template name>(Clone)", placed at a world position and rotation under
// `parent`, with its creation hooks run. Null when the template's root cannot be built.
GameObject* instantiateTemplate(Engine& engine, const Template& t, Vec3 position, Quat rotation, GameObject* parent,
                                BuildReport& report);

// Builds every root object of a scene file and then runs their creation hooks in order. False when
// the file is not a scene at all.
bool buildScene(Engine& engine, const Json& scene, const std::string& file, BuildReport& report);

// Builds a scene file's root objects as children of `holder` (the asset lint uses an inactive holder,
// so that no creation hook runs). Returns the roots.
std::vector<GameObject*> buildSceneUnder(Engine& engine, const Json& scene, const std::string& file, GameObject& holder,
                                         BuildReport& report);

}  // namespace engine
