// LawnView: what a player sees of a level at one moment, read from the scene the way the screen
// shows it: the seed cards (cost, cooling, grey or not), the sun counter and the drops that can be
// tapped, the lawn's cells with their roots and heads (and how worn they are), the zombies on the
// lawn and on the street within the view, the card selection while it is up, and how it ended.
// Nothing here reads what the screen does not show: not the wave schedule, not a timer.
// Points are in the view's pixels, ready to be pressed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/math.h"

namespace engine {
class Engine;
class GameObject;
}

namespace game {
class SelectedCardButton;
class SunBase;
}

namespace app {

struct SeenCard {
    std::string name;
    int cost = 0;
    std::string defaultRoot;  // the root a head card plants with it on bare ground
    bool usable = false;      // not grey: cooled and affordable (or a free belt card)
    bool cooling = false;     // its cooling shade still shows
    engine::Vec2 at;
};

struct SeenHead {
    std::string name;  // as the lawn names it: kind, kind + "_" + root kind
    int hitPoints = 0, fullHitPoints = 0;
};

// One head socket; several quarters of a cell may lead to the same one.
struct SeenSocket {
    int quarter = 0;        // the first quarter whose press reaches it
    int aim = 0;            // 0 straight ahead, 1 toward the row above, 2 toward the row below
    std::optional<SeenHead> head;
};

struct SeenCell {
    int row = 0, col = 0;
    engine::Vec2 centre;     // world position of the cell
    engine::Vec2 quarters[4];  // where a press reaches each quarter, in the view
    std::string root;        // empty: bare ground
    int hitPoints = 0, fullHitPoints = 0;
    std::vector<SeenSocket> sockets;
    bool empty() const { return root.empty(); }
};

struct SeenZombie {
    std::string kind;  // its template's name
    int row = 0;
    float x = 0;       // world
    int hitPoints = 0, fullHitPoints = 0;
};

struct SeenSelection {
    std::vector<SeenCard> offered;   // the list's cards not picked yet
    int picked = 0;                  // cards already in the seed bank
    engine::Vec2 confirm;            // "开始战斗"
};

// The tower of the turret level: where its turret turns and points, the weapon shown, and its buttons.
struct SeenTower {
    engine::Vec2 pivot;                 // world: the point the turret turns about
    float angle = 0;                    // degrees, counterclockwise from straight ahead
    float fireRate = 1;                 // how fast it fires against its first pace (faster fire bought)
    int weapon = 0;                     // the weapon head shown, 0 to 3
    int extraPeas = 0;                  // extra peas bought (the shop says the count)
    std::vector<engine::Vec2> weapons;  // the weapon buttons 1 to 4, in the view
    std::vector<engine::Vec2> shops;    // faster fire, an extra pea, a volley, in the view
};

enum class SeenPhase { Other, CardSelection, Fight, Won, Lost };

struct LawnView {
    SeenPhase phase = SeenPhase::Other;
    double time = 0;                 // game time, as the player lives it
    int sun = 0;
    std::vector<SeenCard> cards;     // the seed bank, left to right
    std::vector<engine::Vec2> suns;  // drops a tap can collect
    std::vector<SeenCell> cells;     // row by row from the bottom, each row from the left
    std::vector<SeenZombie> zombies;
    std::vector<float> rowHeights;   // world y of each row
    int columns = 0;
    int idleMowers = 0;
    std::vector<bool> mowerReady;    // by row: its mower still waits at the house
    std::optional<engine::Vec2> shovel;  // the shovel's button
    std::optional<SeenSelection> selection;
    std::optional<SeenTower> tower;

    const SeenCard* card(const std::string& name) const;
    const SeenCell* cell(int row, int col) const;
    std::vector<const SeenZombie*> zombiesIn(int row) const;
};

// The view of the current frame.
LawnView look(engine::Engine& e);

// Where a press aimed at a quarter of a cell lands (0 upper left, 1 upper right, 2 lower left,
// 3 lower right; -1 the centre), in world coordinates.
engine::Vec3 cellPressPoint(const engine::GameObject& cell, int quarter);
// Where a widget (or, without a rectangle, an object) shows in the view's pixels.
engine::Vec2 screenPointOf(engine::Engine& e, const engine::GameObject& o);

// Readings of the screen the automation scripts share with the automatic player.
// A drop a tap can collect: past its first frame (taps are read after the first-frame hooks), not
// picked yet, shown, with its collider on the "Sun" layer.
bool tappableSun(const game::SunBase& sun, int sunLayer);
// The camera is not panning between the card phase and the lawn.
bool cameraAtRest(engine::Engine& e);
// The confirm button of the card selection panel while the panel is up and at rest, else null.
game::SelectedCardButton* restingSelectionPanel(engine::Engine& e);

}  // namespace app
