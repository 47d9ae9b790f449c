// MenuGame: the real game, headless, showing the "Menu" scene, with the progress kept in a fresh data
// folder of its own. Optionally the default progress is replaced by a test's own list, so a test can
// start from any state of the adventure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/game_harness.h"
#include "support/scratch.h"

namespace menutest {

// What a player sees on one level button.
struct ShownLevel {
    int level = 0;
    bool playable = false;  // the button takes a press
    bool passed = false;    // the passed mark shows
    bool locked = false;    // the lock mark shows
    bool operator==(const ShownLevel&) const = default;
};

class MenuGame {
public:
    // `progress`: the default progress file's text; empty keeps the shipped one.
    explicit MenuGame(const std::string& progress = {});

    testsupport::GameHarness& g() { return *g_; }
    // Presses the widget on the object at `path` where it shows, as a player does.
    void press(const std::string& path);
    // Presses a level's button in the open list.
    void pressLevel(int level);
    // The buttons of the open list, in order.
    std::vector<ShownLevel> shownList();
    // Back from a level to the menu by Escape, then one frame of the menu.
    void escapeToMenu();

private:
    testsupport::ScratchDir data_{"rootstock-menu"};
    testsupport::ScopedEnv env_;
    std::unique_ptr<testsupport::ScratchDir> assets_;
    std::unique_ptr<testsupport::GameHarness> g_;
};

}  // namespace menutest
