/*
 * Feeds a script's key holds and object clicks to the engine as input events, so the game reacts
 * through its ordinary input path. Each command pairs a check, which sees nothing but the words,
 * with a handler, which needs the running scene. The handlers parse the words again without
 * testing the result, so they rely on the check having accepted the same words. A failed click
 * returns false with the reason in err.
 */
#include "app/control_commands.h"

#include <string>

#include "app/autoplay/lawn_view.h"
#include "backend/headless/headless_backend.h"
#include "backend/sdl/key_names.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "input/input.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

// Shared by checkClick and clickCommand, so that a count the check accepts parses again in the
// handler.
constexpr int kMostObjects = 1000000;

bool checkHold(const Args& a, std::string& err) {
    if (a.size() != 2) return err = "usage: hold KEY SECONDS", false;
    if (!engine::isKeyName(a[0]))
        return err = "hold: unknown key \"" + printable(a[0]) + "\" (A-Z, 0-9, F1-F12, " + engine::namedKeysText() + ")", false;
    double s;
    return parseSeconds(a[1], "hold", s, err);
}

bool checkClick(const Args& a, std::string& err) {
    if (a.empty() || a.size() > 2) return err = "usage: click TYPE [N]", false;
    int n;
    if (a.size() == 2 && !parseWhole(a[1], n, 1, kMostObjects))
        return err = "click: not a count from 1 on: " + printable(a[1]), false;
    return true;
}

// The key goes down in the next frame and up `seconds` later, at least one frame on.
bool holdCommand(ScriptRunner& r, const Args& a) {
    double seconds = 0;
    parseNumber(a[1], seconds);
    const long frames = std::max(1L, framesIn(seconds));
    using T = engine::InputEvent::Type;
    r.backend().queue({T::KeyDown, {}, 0, a[0]}, 0);
    r.backend().queue({T::KeyUp, {}, 0, a[0]}, static_cast<size_t>(frames));
    // One frame more than the hold: for 30 frames the press is queued at offset 0 and the release
    // at 30, so 31 frames must run before the release has had its turn.
    r.runFrames(static_cast<int>(frames + 1));
    return true;
}

bool clickCommand(ScriptRunner& r, const Args& a, std::string& err) {
    int wanted = 1;
    if (a.size() == 2) parseWhole(a[1], wanted, 1, kMostObjects);
    const engine::TypeInfo* type = r.engine().registry().find(a[0]);
    if (!type) return err = "click: there is no component class " + printable(a[0]), false;
    engine::GameObject* target = nullptr;
    int seen = 0;
    // An object counts once, however many matching components it carries, because the return
    // leaves the lambda at the first match. When no target is found, seen holds the total of
    // matches, which the error reports.
    r.engine().scene().forEachObject([&](engine::GameObject& o) {
        if (target || !o.activeInHierarchy() || o.destroyRequested()) return;
        for (auto& c : o.components())
            if (c->type() && c->type()->isA(type)) {
                if (++seen == wanted) target = &o;
                return;
            }
    });
    if (!target)
        return err = "click: " + std::to_string(seen) + " active object" + (seen == 1 ? "" : "s") + " with a " + a[0] +
                     ", none to be number " + std::to_string(wanted),
               false;
    if (!r.engine().mainCamera()) return err = "click: the scene has no camera", false;
    const engine::Vec2 at = screenPointOf(r.engine(), *target);
    // A point exactly on the border, such as x equal to kViewWidth, still counts as in view.
    if (at.x < 0 || at.y < 0 || at.x > engine::Input::kViewWidth || at.y > engine::Input::kViewHeight)
        return err = "click: \"" + target->name() + "\" is out of view", false;
    r.click(at.x, at.y, 0);
    return true;
}

}  // namespace

std::vector<CommandSyntax> controlCommandSyntax() { return {{"hold", checkHold}, {"click", checkClick}}; }

void addControlCommands(ScriptRunner& runner) {
    runner.addCommands(controlCommandSyntax(), {
        {"hold", [](ScriptRunner& r, const Args& a, std::string&) { return holdCommand(r, a); }},
        {"click", [](ScriptRunner& r, const Args& a, std::string& err) { return clickCommand(r, a, err); }},
    });
}

}  // namespace app
