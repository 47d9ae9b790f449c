/*
 * Turns the script lines pick and confirm into clicks on the card selection panel. Both handlers
 * first step the game until the panel is at rest, then find the widget in the current scene and
 * hand it to pressWidget. Failures come back as false with a message in err that starts with the
 * command's name.
 */
#include "app/autoplay/lawn_view.h"
#include "app/selection_commands.h"
#include "app/widget_press.h"

#include <string>

#include "cards/card_choose.h"
#include "cards/select_card.h"
#include "core/game_object.h"
#include "core/scene.h"
#include "engine.h"
#include "level_play/game_management.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

// Runs frames until the panel is up; false with `err` set when the fight has begun or it does not come.
game::SelectedCardButton* waitForPanel(ScriptRunner& r, const std::string& command, std::string& err) {
    long frames = framesIn(kPanelWait);
    // The loop has no end condition: each pass returns or runs one more frame. The scene is
    // searched afresh every time, so no pointer is kept across a frame. The limit is tested after
    // the panel, so a panel that appears on the last allowed frame still counts.
    for (long i = 0;; ++i) {
        engine::GameObject* o = r.engine().scene().find("Game Management");
        auto* gm = o ? o->getComponent<game::GameManagement>() : nullptr;
        if (!gm) return err = command + ": no level is running", nullptr;
        if (gm->fightBegun()) return err = command + ": the fight has begun; cards are picked in the card phase", nullptr;
        if (auto* button = restingSelectionPanel(r.engine())) return button;
        if (i >= frames) return err = command + ": the card selection panel did not come up within " + std::to_string(static_cast<int>(kPanelWait)) + " s", nullptr;
        r.runFrames(1);
    }
}

// Cards already marked for destruction are skipped, so the message names just what can still be
// picked.
std::string offeredNames(engine::GameObject& list) {
    std::string names;
    for (engine::GameObject* c : list.children())
        if (auto* card = c->getComponent<game::CardChoose>(); card && !c->destroyRequested())
            names += (names.empty() ? "" : ", ") + card->cardInfo.name;
    return names;
}

bool pickCommand(ScriptRunner& r, const Args& a, std::string& err) {
    if (!waitForPanel(r, "pick", err)) return false;
    engine::GameObject* list = r.engine().scene().find("Cards");
    // List cards are named after the plant with "Card" appended, so the script gives the bare
    // plant name.
    engine::GameObject* card = list ? list->find(a[0] + "Card") : nullptr;
    if (!card || !card->getComponent<game::CardChoose>()) {
        std::string names = list ? offeredNames(*list) : std::string();
        err = "pick: \"" + printable(a[0]) + "\" is not offered in this level (" +
              (names.empty() ? std::string("nothing is offered") : "offered: " + names) + ")";
        return false;
    }
    return pressWidget(r, *card, "pick", err);
}

bool confirmCommand(ScriptRunner& r, std::string& err) {
    game::SelectedCardButton* button = waitForPanel(r, "confirm", err);
    // A null button ends the expression early and leaves waitForPanel's message in err.
    return button && pressWidget(r, button->gameObject(), "confirm", err);
}

}  // namespace

std::vector<CommandSyntax> selectionCommandSyntax() {
    return {
        {"pick", [](const Args& a, std::string& err) { return a.size() == 1 || (err = "usage: pick NAME", false); }},
        {"confirm", [](const Args& a, std::string& err) { return a.empty() || (err = "usage: confirm", false); }},
    };
}

void addSelectionCommands(ScriptRunner& runner) {
    runner.addCommands(selectionCommandSyntax(), {
        {"pick", [](ScriptRunner& r, const Args& a, std::string& err) { return pickCommand(r, a, err); }},
        {"confirm", [](ScriptRunner& r, const Args&, std::string& err) { return confirmCommand(r, err); }},
    });
}

}  // namespace app
