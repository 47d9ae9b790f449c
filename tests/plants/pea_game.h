// PeaGame: the zombie test game with a log of the shots: every shot the game creates is written
// down in the frame it appears (its template, where it started, how it was launched), so a test can
// count and check shots that have burst and gone since.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/object.h"
#include "zombies/zombie_game.h"

namespace game {
class Head;
}

namespace peatest {

struct Shot {
    std::string name;  // the template's name ("Pea", "SnowPea" ...)
    engine::Vec3 start;
    float speedX = 0, speedY = 0;
    bool mirrored = false;
};

class PeaGame : public zombietest::ZombieGame {
public:
    PeaGame();

    // Runs the game frame by frame for `seconds`, logging new shots after each frame, then calling
    // `eachFrame`.
    void watch(double seconds, const std::function<void()>& eachFrame = {});
    // Logs the shots created since the last look (after calling a fire operation directly).
    void look();
    // The shots logged since the last call.
    std::vector<Shot> takeShots();

    // The head in socket `socket` of the root at the cell; fails the test when there is none.
    game::Head& head(int row, int col, int socket = 0);

    std::vector<Shot> shots;

private:
    std::set<engine::Handle> seen_;
};

}  // namespace peatest
