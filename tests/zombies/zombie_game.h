// ZombieGame: the lawn game (level 3, five rows, in the fight) with the wave schedule stopped and
// zombies sent in through the `spawn` command, which the wave controller counts; every death
// reports itself to it through minusZombieNumAll().
#pragma once

#include <string>

#include "lawn/lawn_game.h"
#include "zombies/zombie.h"

namespace game {
class ZombieManagement;
}

namespace zombietest {

class ZombieGame : public lawntest::LawnGame {
public:
    explicit ZombieGame(const std::string& fixtures = "lawn");  // the fixture folder laid over the assets

    // A zombie of template `name` entering `row` now, through the spawn command.
    game::Zombie& spawn(int row, const std::string& name = "NormZombie");
    // The same, moved to x at once (its first frame has not run yet).
    game::Zombie& spawnAt(int row, float x, const std::string& name = "NormZombie");
    // Deaths reported to the wave controller so far.
    int deaths();
    game::ZombieManagement& waves();
    std::string state(const game::Zombie& z) const { return z.stateName(); }
    // Flower suns dropped under "Sun Management" so far.
    int flowerSuns();

private:
    int spawned_ = 0;
};

// The "_HighLight" of a zombie part ("Zombie_body" ...).
float highlightOf(game::Zombie& z, const std::string& part);
int orderOf(game::Zombie& z, const std::string& part);

}  // namespace zombietest
