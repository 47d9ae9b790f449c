// Strategy: what the automatic player does next, decided only from a LawnView (what the screen
// shows) and what a player learns from the plants' introductions (the table in strategy.cpp).
// Its habits, in order of urgency: collect the sun; hold every row a zombie walks in (a defence
// for the most threatened row first, re-grafting heads that withered, a potato for a lone early
// zombie); make sun while no row is short; then build up every row, nuts in front of the shooters,
// and clear dead weight with the shovel when a row has no room left.
// Guarantees: a move only names cards that are usable in the view it was chosen from and cells
// of that view; the same views give the same moves (no randomness, no clock of its own).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/lawn_view.h"

namespace app {

// One thing to do: the presses that do it, in order, with a word for the log; or a key held down
// for a number of frames (1: a tap).
struct Move {
    Move() = default;
    Move(std::string w, std::vector<engine::Vec2> p) : what(std::move(w)), presses(std::move(p)) {}
    Move(std::string w, std::string k, int frames) : what(std::move(w)), key(std::move(k)), holdFrames(frames) {}

    std::string what;
    std::vector<engine::Vec2> presses;
    std::string key;
    int holdFrames = 0;
};

class Strategy {
public:
    // The cards to pick from what the selection offers, best first, as many as the bank takes.
    static std::vector<const SeenCard*> picks(const SeenSelection& selection, int slots);

    // The next move in the fight, or none (wait and let the sun come).
    std::optional<Move> next(const LawnView& view);

    // How strong a row's defence is and how strong its threat, in plain zombies' worth; public for
    // the tests of the decisions.
    static float rowPower(const LawnView& view, int row);
    static float rowThreat(const LawnView& view, int row);
    // The turret level: buy what the sun allows, pick the weapon for the nearest zombie, turn to it.
    static std::optional<Move> towerMove(const LawnView& view, const SeenTower& tower);
};

}  // namespace app
