/*
 * Works the menu by pressing its buttons where they show, so a script passes through the same
 * screens as a player. `menu-button` presses one button found by its object name. `level-button`
 * closes open panels, presses the mode button whose list holds the level, and then presses the
 * level's entry in that list. Frames run between these steps so that each one sees the effect of
 * the one before, and a locked level is refused.
 */
#include "app/menu_commands.h"
#include "app/widget_press.h"

#include <string>

#include "core/game_object.h"
#include "core/scene.h"
#include "engine.h"
#include "level_play/game_management.h"
#include "menu/level_button.h"
#include "menu/mode_manager.h"
#include "ui/button.h"

namespace app {

namespace {

// Level numbers run to a few hundred; anything past this is no level, and never overflows an int.
constexpr int kMostLevel = 1000000;

using Args = std::vector<std::string>;

game::ModeManager* menu(ScriptRunner& r, const std::string& command, std::string& err) {
    // The scene's name is tested first, so an object called "Controller" in another scene is not
    // taken for the menu's.
    engine::GameObject* o = r.engine().sceneName() == "Menu" ? r.engine().scene().find("Controller") : nullptr;
    auto* modes = o ? o->getComponent<game::ModeManager>() : nullptr;
    if (!modes) err = command + ": the menu is not showing (scene \"" + r.engine().sceneName() + "\")";
    return modes;
}

// Presses a button where it shows, as a player's press does.
bool press(ScriptRunner& r, engine::Button& button, const std::string& command, std::string& err) {
    // Widgets are laid out by the frame; one shown or loaded this frame is not where it will be.
    r.runFrames(1);
    // Both tests below come after the frame, because that frame may have hidden or disabled the
    // button. The caller's button must still exist once the frame has run.
    engine::GameObject& o = button.gameObject();
    if (!o.activeInHierarchy()) return err = command + ": \"" + o.name() + "\" is not showing", false;
    if (!button.interactable) return err = command + ": \"" + o.name() + "\" cannot be pressed now", false;
    return pressWidget(r, o, command, err);
}

bool menuButtonCommand(ScriptRunner& r, const Args& a, std::string& err) {
    if (!menu(r, "menu-button", err)) return false;
    engine::GameObject* o = r.engine().scene().find(a[0]);
    auto* button = o ? o->getComponent<engine::Button>() : nullptr;
    if (!button) return err = "menu-button: no button named \"" + printable(a[0]) + "\" in the menu", false;
    if (!press(r, *button, "menu-button", err)) return false;
    // Gives the press a frame to take effect before the script's next command.
    r.runFrames(1);
    return true;
}

bool levelButtonCommand(ScriptRunner& r, const Args& a, std::string& err) {
    int number = 0;
    parseWhole(a[0], number, 0, kMostLevel);
    game::ModeManager* modes = menu(r, "level-button", err);
    if (!modes) return false;
    // Back to the main screen first, as the panels' close buttons do.
    if (modes->SetPanel && modes->SetPanel->activeSelf()) modes->SetClose();
    if (modes->HelpPanel && modes->HelpPanel->activeSelf()) modes->HelpClose();
    if (modes->AdvPanel && modes->AdvPanel->activeSelf()) modes->AdvClose1();
    r.runFrames(1);

    const std::string list = game::generateLevel::listOf(number);
    // A list that is neither kAdventure nor kMini falls to the "Challenge" button.
    const char* modeButton = list == game::generateLevel::kAdventure ? "Adventure" : list == game::generateLevel::kMini ? "MiniGame" : "Challenge";
    engine::GameObject* mo = r.engine().scene().find(modeButton);
    auto* mb = mo ? mo->getComponent<engine::Button>() : nullptr;
    if (!mb) return err = std::string("level-button: the menu has no mode button \"") + modeButton + "\"", false;
    if (!press(r, *mb, "level-button", err)) return false;
    r.runFrames(1);

    engine::GameObject* listObject = modes->Level.get();
    // A press that went through does not prove that the list opened, so the list itself is asked.
    if (!listObject || !listObject->activeInHierarchy()) return err = "level-button: the level list did not open", false;
    game::level* target = nullptr;
    game::level* toPass = nullptr;  // the playable level just before the first locked one
    game::level* previous = nullptr;
    bool lockSeen = false;
    for (auto* b : listObject->getComponentsInChildren<game::level>()) {
        if (b->gameObject().destroyRequested()) continue;
        // Finds what to win first. If levels 1 and 2 are playable and 3 and 4 are locked, the lock
        // is first seen at 3 and toPass becomes 2, and level 4 leaves it alone. If the very first
        // entry is locked, previous is still null and the error gives no hint.
        if (!lockSeen && !b->playable()) {
            lockSeen = true;
            toPass = previous;
        }
        // If a number appears twice, the first entry is taken.
        if (b->levelName == number && !target) target = b;
        previous = b;
    }
    if (!target) return err = "level-button: level " + a[0] + " is not in the list of " + modeButton, false;
    if (!target->playable())
        return err = "level-button: level " + a[0] + " is locked" +
                     (toPass ? " (win level " + std::to_string(toPass->levelName) + " first)" : std::string()),
               false;
    if (!target->b || !press(r, *target->b, "level-button", err)) return false;
    r.runFrames(1);
    // Success means that the level's scene is there after a frame, not merely that the button was
    // pressed.
    if (r.engine().sceneName() != "GameScene") return err = "level-button: \"GameScene\" did not start", false;
    return true;
}

}  // namespace

std::vector<CommandSyntax> menuCommandSyntax() {
    return {
        {"menu-button", [](const Args& a, std::string& err) { return a.size() == 1 || (err = "usage: menu-button NAME", false); }},
        {"level-button", [](const Args& a, std::string& err) {
             int n = 0;
             // Uses the same range as levelButtonCommand, which parses the word again without
             // testing the result.
             return (a.size() == 1 && parseWhole(a[0], n, 0, kMostLevel)) ||
                    (err = "usage: level-button N (a level number)", false);
         }},
    };
}

void addMenuCommands(ScriptRunner& runner) {
    runner.addCommands(menuCommandSyntax(), {
        {"menu-button", [](ScriptRunner& r, const Args& a, std::string& err) { return menuButtonCommand(r, a, err); }},
        {"level-button", [](ScriptRunner& r, const Args& a, std::string& err) { return levelButtonCommand(r, a, err); }},
    });
}

}  // namespace app
