#include "app/sun_commands.h"

#include <string>

#include "cards_sun/sun_drops.h"
#include "core/scene.h"
#include "engine.h"
#include "physics/collider.h"
#include "resources/resources.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

constexpr const char* kCollectHook = "collect";

// A drop a tap can reach: past its first frame (as a player's tap always is: taps are read after the
// first-frame hooks), not picked yet, shown, and with its collider on the "Sun" layer.
bool tappable(const game::SunBase& sun, int sunLayer) {
    const engine::GameObject& o = sun.gameObject();
    if (!sun.started() || sun.pickState || !o.activeInHierarchy() || o.destroyRequested() || o.layer() != sunLayer) return false;
    const auto* c = o.getComponent<engine::Collider>();
    return c && c->enabled();
}

}  // namespace

int tapSun(engine::Engine& e, bool all) {
    const int sunLayer = e.resources().project().layerIndex("Sun");
    std::vector<game::SunBase*> drops;
    e.scene().forEachObject([&](engine::GameObject& o) {
        if (auto* sun = o.getComponent<game::SunBase>(); sun && tappable(*sun, sunLayer)) drops.push_back(sun);
    });
    int tapped = 0;
    for (game::SunBase* sun : drops) {
        sun->bePickedUp();
        ++tapped;
        if (!all) break;
    }
    return tapped;
}

std::vector<CommandSyntax> sunCommandSyntax() {
    return {
        {"tap-sun", [](const Args& a, std::string& err) { return a.empty() || (err = "usage: tap-sun", false); }},
        {"collect", [](const Args& a, std::string& err) {
             return (a.size() == 1 && (a[0] == "on" || a[0] == "off")) || (err = "usage: collect on|off", false);
         }},
    };
}

void addSunCommands(ScriptRunner& runner) {
    runner.addCommands(sunCommandSyntax(), {
        {"tap-sun", [](ScriptRunner& r, const Args&, std::string&) {
             tapSun(r.engine(), false);
             return true;
         }},
        {"collect", [](ScriptRunner& r, const Args& a, std::string&) {
             if (a[0] == "on") r.setFrameHook(kCollectHook, [](engine::Engine& e) { tapSun(e, true); });
             else r.setFrameHook(kCollectHook, {});
             return true;
         }},
    });
}

}  // namespace app
