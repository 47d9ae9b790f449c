/*
 * Builds a game on the menu and plays it through clicks at screen positions, so tests go through
 * the same widgets as a player. Frames run around each click, first to lay out what has just been
 * shown and then to let the click take effect. Level buttons are found by their component, and
 * those already marked for destruction are skipped because they no longer belong to the open list.
 */
#include "menu/menu_game.h"

#include <gtest/gtest.h>

#include "menu/level_button.h"
#include "render/camera.h"
#include "resources/resources.h"
#include "ui/button.h"
#include "ui/rect_transform.h"

namespace menutest {

MenuGame::MenuGame(const std::string& progress) {
    // Must come before the harness is made, so that the game finds its data folder from the start.
    env_.set("ROOTSTOCK_DATA_DIR", data_.path().c_str());
    testsupport::HarnessOptions options;
    if (!progress.empty()) {
        // Held as a member because the game goes on loading from this folder for as long as it
        // runs.
        assets_ = std::make_unique<testsupport::ScratchDir>("rootstock-menu-assets");
        assets_->linkAll(engine::defaultAssetsRoot());
        assets_->write("Json/LevelData/LevelData.json", progress);
        options.assetsRoot = assets_->path();
    }
    g_ = std::make_unique<testsupport::GameHarness>(std::move(options));
    EXPECT_TRUE(g_->engine().loadSceneNow("Menu"));
    g_->frames(1);
}

void MenuGame::press(const std::string& path) {
    g_->frames(1);  // widgets shown this frame are laid out by the next
    g_->click(g_->screenPointOf(path));
    g_->frames(1);
}

void MenuGame::pressLevel(int level) {
    for (auto* b : g_->at("Canvas/AdvPanel/Level").getComponentsInChildren<game::level>()) {
        if (b->levelName != level || b->gameObject().destroyRequested()) continue;
        // Every button is named after its template, so it is pressed where its rectangle shows.
        g_->frames(1);
        auto* rect = b->gameObject().getComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        engine::Vec2 c = rect->worldRect().center();
        g_->click(g_->engine().mainCamera()->worldToScreen({c.x, c.y, 0}));
        g_->frames(1);
        return;
    }
    // The test fails but goes on, so the caller's later checks still run.
    ADD_FAILURE() << "level " << level << " is not in the open list";
}

std::vector<ShownLevel> MenuGame::shownList() {
    std::vector<ShownLevel> out;
    for (auto* b : g_->at("Canvas/AdvPanel/Level").getComponentsInChildren<game::level>()) {
        if (b->gameObject().destroyRequested()) continue;
        // A part the button lacks counts as not shown, and a button without its widget as not
        // playable.
        out.push_back({b->levelName, b->b && b->b->interactable, b->pass && b->pass->activeSelf(), b->locked && b->locked->activeSelf()});
    }
    return out;
}

void MenuGame::escapeToMenu() {
    g_->press("Escape");
    g_->frames(1);
}

}  // namespace menutest
