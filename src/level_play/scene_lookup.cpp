/*
 * Finds an object by name through the scene's own lookup, then by a scan, and returns null when
 * neither has it.
 */
#include "level_play/scene_lookup.h"

#include "core/scene.h"

namespace game {

engine::GameObject* findAnywhere(const engine::Scene& scene, std::string_view name) {
    if (engine::GameObject* o = scene.find(name)) return o;
    engine::GameObject* found = nullptr;
    scene.forEachObject([&](engine::GameObject& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

}  // namespace game
