/*
 * Plays the lawn from a script: takes a plant card in hand, presses lawn cells and picks up tools.
 * Planting takes two commands in order, `card` and then `cell`, and both are refused while a
 * level's fight has not begun. `card` presses the real seed card on the screen if the seed bank
 * has one, and otherwise hands a hidden card straight to the planting controller. `cell` turns a
 * row and column into a screen point and clicks there, while the tools are picked up by calling
 * their own click methods.
 */
#include "app/lawn_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/automation.h"
#include "app/autoplay/lawn_view.h"
#include "app/testing_aids.h"
#include "app/widget_press.h"
#include "cards/card.h"
#include "cards/plant_info.h"
#include "core/scene.h"
#include "engine.h"
#include "hud/caption.h"
#include "io/log.h"
#include "lawn/plant_grid.h"
#include "lawn/planting_management.h"
#include "lawn/scene_links.h"
#include "lawn/tools.h"
#include "level_play/game_management.h"
#include "render/camera.h"
#include "resources/resources.h"
#include "time/time.h"

namespace app {

namespace {

using Args = std::vector<std::string>;


// Refuses negative numbers, so callers have only the upper end left to test.
bool parseIndex(const std::string& word, int& out) { return parseWhole(word, out, 0, 1000000); }

constexpr double kCardWait = 60;  // seconds a `card` waits for its seed card by default

bool checkCard(const Args& a, std::string& err) {
    if (a.empty() || a.size() > 2) return err = "usage: card NAME [SECONDS]", false;
    double seconds;
    // With no SECONDS there is nothing to parse, and cardCommand uses kCardWait.
    return a.size() == 1 || parseSeconds(a[1], "card", seconds, err);
}

bool checkCell(const Args& a, std::string& err) {
    int row, col, quarter;
    if (a.size() < 2 || a.size() > 3) return err = "usage: cell ROW COL [QUARTER]", false;
    if (!parseIndex(a[0], row) || !parseIndex(a[1], col)) return err = "cell: ROW and COL must be whole numbers from 0", false;
    // The parse must come first: quarter has no value until it succeeds, and || stops before the
    // comparison when it fails.
    if (a.size() == 3 && (!parseIndex(a[2], quarter) || quarter > 3)) return err = "cell: QUARTER must be 0, 1, 2 or 3", false;
    return true;
}

// A player cannot plant before the fight: the seed cards arrive with it. A scene without a game
// manager has no card phase.
bool refusedInCardPhase(ScriptRunner& r, const char* command, std::string& err) {
    engine::GameObject* o = r.engine().scene().find("Game Management");
    auto* gm = o ? o->getComponent<game::GameManagement>() : nullptr;
    // A true return means refused, with err filled in. On false err is left alone and the command
    // may go on.
    if (!gm || gm->fightBegun()) return false;
    err = std::string(command) + ": the fight has not begun; nothing is planted in the card phase (use `until fight` first)";
    return true;
}

std::optional<game::PlantInfo> plantRecord(engine::Engine& e, const std::string& name) {
    std::vector<std::string> problems;
    // The whole plant table is read on each call. Problems found in it are logged, but they do not
    // stop the search, so a plant whose record did load can still be used.
    std::vector<game::PlantInfo> plants = game::loadPlantData(e.resources(), problems);
    for (const std::string& p : problems) engine::log::error("{}", p);
    for (game::PlantInfo& info : plants)
        if (info.name == name) return std::move(info);
    return std::nullopt;
}

// The hidden card standing in for a seed card of that plant; one per plant name.
game::Card& handCard(engine::Engine& e, const game::PlantInfo& info) {
    engine::Scene& scene = e.scene();
    engine::GameObject* holder = scene.findPath("Automation Cards");
    if (!holder) {
        holder = &scene.createObject("Automation Cards");
        holder->setActive(false);
    }
    // Asking for the same plant again finds the card made earlier, so repeated commands do not
    // pile up objects.
    engine::GameObject* o = holder->find(info.name);
    if (!o) o = &scene.createObject(info.name, holder);
    auto* card = o->getComponent<game::Card>();
    if (!card) {
        card = o->addComponent<game::Card>();
        card->endCooling();  // never shown, so it never cools down between pickings
    }
    // Runs for a reused card too, so it carries the record that was just read.
    card->init(info);
    return *card;
}

// The seed cards arrive with the fight's interface, when the start captions end.
bool interfaceAwake(engine::Engine& e) {
    engine::GameObject* o = e.scene().findPath("Captions/Caption");
    auto* caption = o ? o->getComponent<game::Caption>() : nullptr;
    // A scene without a caption has nothing to wait for and counts as awake. Otherwise `card`
    // would use up its whole wait there.
    return !caption || caption->uiAwakened() > 0;
}

// The seed card of plant `name` in the seed bank, if the fight has given it one.
game::Card* seedCard(engine::Engine& e, const std::string& name) {
    engine::GameObject* group = e.scene().find("Card Group");
    if (!group) return nullptr;
    // Matched by the plant in the card's record, not by the object's name. A card already marked
    // for destruction is passed over, since a press on it would come too late.
    for (engine::GameObject* o : group->children())
        if (auto* card = o->getComponent<game::Card>(); card && !o->destroyRequested() && card->cardInfo.name == name) return card;
    return nullptr;
}

std::string secondsWords(double seconds) {
    std::ostringstream s;
    s << seconds;
    return s.str();
}

std::string notReadyReason(const game::Card& card) {
    if (card.coolingState)
        return "still cooling (" + std::to_string(static_cast<int>(card.coolingTime - card.timer + 0.999f)) + " s left)";
    // Cooling is tested first, so a card that is both cooling and too dear is reported as cooling.
    return "short of sun (it costs " + std::to_string(card.cardInfo.needSun) + ")";
}

// The real seed card when the seed bank holds one: waits until it can be pressed, at most the given
// seconds in frames of 1/60 s (paused or not, as every timeout of a script), and presses it where it
// shows. Without one, a hidden card of the script's own stands in.
bool cardCommand(ScriptRunner& r, const Args& a, bool& toldOfStandIn, std::string& err) {
    if (refusedInCardPhase(r, "card", err)) return false;
    game::PlantingManagement* pm = game::plantingManagement(r.engine());
    if (!pm) return err = "card: no \"Planting Management\" in this scene", false;
    double limit = kCardWait;
    if (a.size() == 2) parseSeconds(a[1], "card", limit, err);
    const long frames = framesIn(limit);
    // One budget covers both waits below: with 120 frames allowed and 50 spent on the interface,
    // 70 are left for the card to become ready.
    long waited = 0;
    for (; !interfaceAwake(r.engine()) && waited < frames; ++waited) r.runFrames(1);
    if (game::Card* card = seedCard(r.engine(), a[0])) {
        // A card made this frame has no place on the screen yet: it is pressed from its first frame on.
        while (!card->started() || !card->usable()) {
            if (waited++ >= frames)
                return err = "card: the seed card " + printable(a[0]) + " was not ready within " + secondsWords(limit) +
                             " s: " + notReadyReason(*card),
                       false;
            r.runFrames(1);
            // Looked up again after each frame, because the frame may have destroyed the card and
            // left the old pointer dangling.
            card = seedCard(r.engine(), a[0]);
            if (!card) return err = "card: the seed card " + printable(a[0]) + " left the seed bank while waiting", false;
        }
        return pressWidget(r, card->gameObject(), "card", err);
    }
    if (!kTestingAids)
        return err = "card: the seed bank holds no " + printable(a[0]) + " card (the stand-in card, a testing aid, is left out of this build)", false;
    std::optional<game::PlantInfo> info = plantRecord(r.engine(), a[0]);
    if (!info) return err = "card: no plant \"" + a[0] + "\" in Json/LevelData/PlantData", false;
    // The flag belongs to the `card` handler, so the notice is logged once for each set of
    // commands added, not once per card.
    if (!toldOfStandIn) {
        toldOfStandIn = true;
        engine::log::info("card: the seed bank holds no {} card; a hidden card of the script's own stands in (a testing aid: "
                          "paid for, never cooling)", a[0]);
    }
    pm->clickPlant(&handCard(r.engine(), *info));
    return true;
}

// The cells of a row under "Planting Management", from the left.
std::vector<game::PlantGrid*> rowCells(engine::GameObject& layout, int row) {
    std::vector<game::PlantGrid*> cells;
    for (game::PlantGrid* g : layout.getComponentsInChildren<game::PlantGrid>())
        if (g->row == row) cells.push_back(g);
    // Columns follow the x position, not the order in the hierarchy: cells at x 3, 1 and 2 come
    // out as 1, 2, 3, so column 0 is the one at x 1. The stable sort keeps cells with equal x in
    // hierarchy order, so their numbers do not change between runs.
    std::stable_sort(cells.begin(), cells.end(), [](const game::PlantGrid* x, const game::PlantGrid* y) {
        return x->gameObject().position().x < y->gameObject().position().x;
    });
    return cells;
}

bool cellCommand(ScriptRunner& r, const Args& a, std::string& err) {
    // A quarter of -1 means none was given, which is outside the 0 to 3 that checkCell accepts.
    int row = 0, col = 0, quarter = -1;
    parseIndex(a[0], row);
    parseIndex(a[1], col);
    if (a.size() == 3) parseIndex(a[2], quarter);
    if (refusedInCardPhase(r, "cell", err)) return false;
    engine::GameObject* layout = r.engine().scene().find("Planting Management");
    if (!layout) return err = "cell: no \"Planting Management\" in this scene", false;
    std::vector<game::PlantGrid*> cells = rowCells(*layout, row);
    // Column numbers start at 0, so a row of 9 cells takes 0 to 8 and refuses 9.
    if (col >= static_cast<int>(cells.size()))
        return err = "cell: no cell " + a[0] + " " + a[1] + " (row " + a[0] + " has " + std::to_string(cells.size()) + " cells)", false;
    engine::Camera* cam = r.engine().mainCamera();
    if (!cam) return err = "cell: the scene has no camera", false;
    engine::Vec3 world = cellPressPoint(cells[static_cast<size_t>(col)]->gameObject(), quarter);
    // The point's own depth is dropped and 0 used instead, so only x and y decide where the press
    // lands.
    engine::Vec2 screen = cam->worldToScreen({world.x, world.y, 0});
    r.click(screen.x, screen.y, 0);
    return true;
}

// Calls the tool's own method through a member pointer. No pointer press is made and no frame
// runs, so it works wherever the button is shown. Unlike `card` and `cell`, it does not ask
// whether the fight has begun.
template <class Tool>
bool toolCommand(ScriptRunner& r, const char* name, const char* object, void (Tool::*pick)(), std::string& err) {
    engine::GameObject* o = r.engine().scene().findPath(std::string("Game Management/") + object);
    Tool* tool = o ? o->getComponent<Tool>() : nullptr;
    if (!tool) return err = std::string(name) + ": no \"Game Management/" + object + "\" in this scene", false;
    (tool->*pick)();
    return true;
}

}  // namespace

std::vector<CommandSyntax> lawnCommandSyntax() {
    return {
        {"card", checkCard},
        {"cell", checkCell},
        {"shovel", [](const Args& a, std::string& err) { return a.empty() || (err = "usage: shovel", false); }},
        {"scissors", [](const Args& a, std::string& err) { return a.empty() || (err = "usage: scissors", false); }},
    };
}

void addLawnCommands(ScriptRunner& runner) {
    // The flag sits behind a shared pointer because the call operator of a plain lambda is const
    // and could not change a captured bool. Copies of the handler also share the one flag this
    // way.
    runner.addCommands(lawnCommandSyntax(), {
        {"card", [toldOfStandIn = std::make_shared<bool>(false)](ScriptRunner& r, const Args& a, std::string& err) {
             return cardCommand(r, a, *toldOfStandIn, err);
         }},
        {"cell", [](ScriptRunner& r, const Args& a, std::string& err) { return cellCommand(r, a, err); }},
        {"shovel", [](ScriptRunner& r, const Args&, std::string& err) {
             return toolCommand<game::Shovel>(r, "shovel", "SelectedShovel", &game::Shovel::clickShovel, err);
         }},
        {"scissors", [](ScriptRunner& r, const Args&, std::string& err) {
             return toolCommand<game::Scissor>(r, "scissors", "SelectedScissor", &game::Scissor::clickScissor, err);
         }},
    });
}

}  // namespace app
