// Finding scene objects while a scene is still being created: during creation hooks the objects
// after the caller are not active yet, and the scene's own find() sees active objects only.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

// The first active object of that name; failing that, the first one in hierarchy order, active or not.
engine::GameObject* findAnywhere(const engine::Scene& scene, std::string_view name);

}  // namespace game
