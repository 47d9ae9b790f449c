/*
 * Takes a snapshot in one walk over the scene, writing each component through its registered
 * fields and then adding the clock, frame and scene name around the list.
 */
#include "app/state_dump.h"

#include "core/registry.h"
#include "engine.h"
#include "zombies/zombie.h"

namespace app {

using engine::Json;

engine::Json dumpState(engine::Engine& e) {
    Json objects = Json::array();
    e.scene().forEachObject([&](engine::GameObject& o) {
        // An active object under an inactive parent is left out as well.
        if (!o.activeInHierarchy()) return;
        engine::Vec3 p = o.position();
        Json comps = Json::object();
        for (auto& c : o.components()) {
            std::string key = c->typeName();
            // Keys must be unique, or a second component of a type would replace the first: two of
            // type T become "T" and "T#2".
            for (int n = 2; comps.contains(key); ++n) key = c->typeName() + "#" + std::to_string(n);
            Json fields = engine::writeFields(*c);
            // Written only when false, so a component without this key is enabled.
            if (!c->enabled()) fields["enabled"] = false;
            comps[key] = std::move(fields);
        }
        Json entry = {{"name", o.name()},
                      {"path", o.path()},
                      {"tag", o.tag()},
                      {"position", {p.x, p.y, p.z}},
                      {"components", std::move(comps)}};
        if (const auto* z = o.getComponent<game::Zombie>())
            entry["zombie"] = {{"row", z->pos_row}, {"hitPoints", z->bloodVolume}, {"state", z->stateName()}};
        objects.push_back(std::move(entry));
    });
    return {{"time", e.time().time()},
            {"timeScale", e.time().timeScale()},
            {"frame", e.frame()},
            {"scene", e.sceneName()},
            {"objects", std::move(objects)}};
}

}  // namespace app
