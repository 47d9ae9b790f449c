// ZombieGame: the lawn game (level 3, five rows, in the fight) with zombies sent in through the
// `spawn` command and a counter on "Zombie Management" that stands where the wave controller will:
// it counts the minusZombieNumAll() calls every death makes.
#pragma once

#include <string>

#include "lawn/lawn_game.h"
#include "zombies/zombie.h"

namespace zombietest {

class ZombieGame : public lawntest::LawnGame {
public:
    ZombieGame();

    // A zombie of template `name` entering `row` now, through the spawn command.
    game::Zombie& spawn(int row, const std::string& name = "NormZombie");
    // The same, moved to x at once (its first frame has not run yet).
    game::Zombie& spawnAt(int row, float x, const std::string& name = "NormZombie");
    // minusZombieNumAll() calls so far.
    int deaths();
    std::string state(const game::Zombie& z) const { return z.stateName(); }
};

// The "_HighLight" of a zombie part ("Figure/Body" ...).
float highlightOf(game::Zombie& z, const std::string& part);
int orderOf(game::Zombie& z, const std::string& part);

}  // namespace zombietest
