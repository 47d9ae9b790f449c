// LawnGame: the game harness on the game's assets with the lawn fixtures laid over them, started in
// "GameScene" for a level and taken straight to the fight, with the automation runner carrying the
// game's and the lawn's commands.
// Tests press cards, cells and tools through the same script commands an automation run uses,
// then read the objects back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/automation.h"
#include "cards/plant_info.h"
#include "engine.h"
#include "support/game_harness.h"

namespace game {
class Card;
class HeadGrid;
class Plant;
class PlantGrid;
}  // namespace game

namespace lawntest {

class LawnGame {
public:
    // Level 3: a five-row lawn with no opening action. `fixtures` names the folder of
    // tests/fixtures laid over the game's assets.
    explicit LawnGame(int level = 3, const std::string& fixtures = "lawn");

    testsupport::GameHarness& harness() { return harness_; }
    engine::Engine& engine() { return harness_.engine(); }
    engine::Scene& scene() { return harness_.scene(); }

    // Runs script lines (card, cell, shovel, scissors, wait ...); a failing line fails the test.
    void run(const std::string& script);
    bool tryRun(const std::string& script, std::string& error);

    int sun();
    void setSun(int n);
    // A card of `info` in the seed bank ("Card Group").
    game::Card& seedCard(const game::PlantInfo& info);
    // Puts a card of `info` in the hand, as clicking a seed card does.
    game::Card& hold(const game::PlantInfo& info);

    game::PlantGrid& cell(int row, int col);
    game::Plant* root(int row, int col);
    std::string rootName(int row, int col);
    // Object names of the heads in sockets 0 to 3 of the root there ("" for an empty socket).
    std::vector<std::string> heads(int row, int col);
    // Plants root template `name` into the cell without payment.
    game::Plant& place(int row, int col, const std::string& name);

    // Moves the pointer to a world point and runs a frame.
    void pointAt(float x, float y);

    std::string cautionShown();
    bool played(const std::string& clip) const;
    void clearSounds();

private:
    testsupport::GameHarness harness_;
    std::unique_ptr<app::ScriptRunner> runner_;
};

inline game::PlantInfo rootCard(std::string name, int sun) { return {std::move(name), 7.5f, "", sun, false}; }
inline game::PlantInfo headCard(std::string name, std::string root, int sun, bool purple = false) {
    return {std::move(name), 7.5f, std::move(root), sun, purple};
}

}  // namespace lawntest
