/*
 * Starts a level, takes it to the fight and lets tests act on it by two routes: script lines go
 * through the runner, while the setup helpers and readers look up scene objects by name and call
 * them directly. The constructor registers the commands before it runs its own first script.
 * Planting and reading both go through cell(), which turns a row and column into the layout's
 * PlantGrid.
 */
#include "lawn/lawn_game.h"

#include <algorithm>

#include "app/control_commands.h"
#include "app/game_commands.h"
#include "app/lawn_commands.h"
#include "app/sun_commands.h"
#include "cards/card.h"
#include "core/scene.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "lawn/planting_management.h"
#include "level_play/game_management.h"
#include "render/camera.h"
#include "resources/resources.h"
#include "cards/sun_number.h"
#include "support/overlaid_assets.h"
#include "support/test_paths.h"
#include "ui/text.h"

namespace lawntest {

LawnGame::LawnGame(int level, const std::string& fixtures)
    : harness_(testsupport::HarnessOptions{1, testsupport::overlaidAssets(std::string(ROOTSTOCK_TEST_FIXTURES "/") + fixtures)}) {
    // The header declares harness_ before runner_, so the harness is built first and destroyed
    // last, outliving the runner that is handed its engine and backend.
    runner_ = std::make_unique<app::ScriptRunner>(engine(), harness_.backend());
    app::addGameCommands(*runner_);
    app::addLawnCommands(*runner_);
    app::addSunCommands(*runner_);
    app::addControlCommands(*runner_);
    // A constructor cannot use gtest's ASSERT macros, so a level that fails to start is recorded
    // and the script below still runs.
    EXPECT_TRUE(harness_.startLevel(level)) << "level " << level;
    // The fight begins at once; then the camera pans back over the lawn.
    run("until fight\nwait 0.5");
}

// ASSERT_TRUE returns only from this function: after a failing script the calling test is marked
// failed but carries on with its next line.
void LawnGame::run(const std::string& script) {
    std::string error;
    ASSERT_TRUE(tryRun(script, error)) << error;
}

bool LawnGame::tryRun(const std::string& script, std::string& error) {
    bool ok = runner_->run(script, "test");
    error = runner_->error();
    return ok;
}

int LawnGame::sun() { return harness_.session().nowSun; }

// Applies the difference instead of the total, so the step is negative when n is lower: at 300
// sun, setSun(74) adds -226.
void LawnGame::setSun(int n) {
    engine::GameObject* o = scene().find("Sun Text");
    o->getComponent<game::SunNumber>()->addSun(n - sun());
}

game::Card& LawnGame::seedCard(const game::PlantInfo& info) {
    engine::GameObject& o = scene().createObject(info.name + " Card", scene().find("Card Group"));
    auto* card = o.addComponent<game::Card>();
    card->init(info);
    return *card;
}

// Held cards sit under one inactive root object, made on the first call and reused after, apart
// from the seed bank's "Card Group".
game::Card& LawnGame::hold(const game::PlantInfo& info) {
    engine::GameObject* holder = scene().findPath("Held Cards");
    if (!holder) {
        holder = &scene().createObject("Held Cards");
        holder->setActive(false);
    }
    auto* card = scene().createObject(info.name, holder).addComponent<game::Card>();
    card->init(info);
    card->endCooling();  // ready, as a seed card is when it can be picked
    scene().find("Planting Management")->getComponent<game::PlantingManagement>()->clickPlant(card);
    return *card;
}

// The row is the cell's own field, but the column is its position among its siblings, so
// reordering cells in the layout changes what a column means here.
game::PlantGrid& LawnGame::cell(int row, int col) {
    engine::GameObject* layout = scene().find("Planting Management");
    game::PlantGrid* found = nullptr;
    for (game::PlantGrid* g : layout->getComponentsInChildren<game::PlantGrid>())
        if (g->row == row && g->gameObject().siblingIndex() == col) found = g;
    EXPECT_NE(found, nullptr) << "no cell " << row << " " << col;
    return *found;
}

game::Plant* LawnGame::root(int row, int col) {
    game::PlantGrid& g = cell(row, col);
    return g.havePlanted ? g.rootPlant() : nullptr;
}

std::string LawnGame::rootName(int row, int col) {
    game::Plant* p = root(row, col);
    return p ? p->gameObject().name() : "";
}

// The result has four entries even with no root, so callers can index a quarter without checking.
std::vector<std::string> LawnGame::heads(int row, int col) {
    std::vector<std::string> names(4);
    game::Plant* p = root(row, col);
    for (int i = 0; p && i < 4; ++i)
        if (game::HeadGrid* s = p->filledSocket(i)) names[static_cast<size_t>(i)] = s->nowHead->name();
    return names;
}

game::Plant& LawnGame::place(int row, int col, const std::string& name) {
    game::PlantGrid& g = cell(row, col);
    g.plant(name, true);
    EXPECT_TRUE(g.havePlanted) << "could not plant " << name;
    harness_.frames(1);
    return *g.rootPlant();
}

void LawnGame::pointAt(float x, float y) { harness_.pointAt(engine().mainCamera()->worldToScreen({x, y, 0})); }

// A hidden panel reads as "", whatever text it still holds.
std::string LawnGame::cautionShown() {
    engine::GameObject* gm = scene().find("Game Management");
    engine::GameObject* panel = gm ? gm->getComponent<game::GameManagement>()->Caution.get() : nullptr;
    if (!panel || !panel->activeSelf()) return "";
    return panel->child(0)->getComponent<engine::Text>()->text;
}

bool LawnGame::played(const std::string& clip) const {
    std::vector<std::string> clips = harness_.playedClips();
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

void LawnGame::clearSounds() { harness_.backend().recordingMixer().clear(); }

}  // namespace lawntest
