/*
 * Lets a script pick up sun drops, either once by tap-sun or continuously through a frame hook
 * that collect switches on and off. Both ways go through tapSun, which takes its candidates from
 * the scene and leaves the choice of what is tappable to tappableSun.
 */
#include "app/sun_commands.h"

#include "app/autoplay/lawn_view.h"

#include <string>

#include "core/scene.h"
#include "engine.h"
#include "resources/resources.h"
#include "sun/sun_drops.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

// Switching on and off must use this same key, because setting an empty hook under it is what ends
// collecting.
constexpr const char* kCollectHook = "collect";

}  // namespace

int tapSun(engine::Engine& e, bool all) {
    const int sunLayer = e.resources().project().layerIndex("Sun");
    std::vector<game::SunBase*> drops;
    // Drops are gathered before any is tapped, so a pickup cannot disturb the walk over the
    // scene's objects.
    e.scene().forEachObject([&](engine::GameObject& o) {
        if (auto* sun = o.getComponent<game::SunBase>(); sun && tappableSun(*sun, sunLayer)) drops.push_back(sun);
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
             // The count is ignored: finding no drop is not a failure.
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
