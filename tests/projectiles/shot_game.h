// ShotGame: the zombie test game (level 3 in the fight, no schedule) with shots and standing
// zombies put where a test wants them. The standing zombies come from tests/fixtures/projectiles:
// they have no walk clip and count the chills and poisonings they get (ColdCountingZombie);
// "ShieldZombie" holds a Shield2 0.35 in front of it; "ConeZombie" wears a stand-in cone.
#pragma once

#include <string>

#include "core/game_object.h"
#include "engine.h"
#include "projectiles/straight_bullet.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"
#include "zombies/zombie_game.h"

namespace shottest {

// The zombie's chill and poison, counted instead of applied.
class ColdCountingZombie : public game::Zombie {
public:
    int colds = 0;
    int poisonings = 0;
    void beCold() override { ++colds; }
    void poisoning() override { ++poisonings; }
};

// Worn armour standing in for a cone: it soaks hits (what reaches 0 takes it off, with no overflow)
// and comes off when `drop` is called by name, as the real kinds do.
class StandInCone : public engine::Component {
public:
    int bloodVolume = 70;
    static void describe(engine::TypeBuilder<StandInCone>& t);
    void beAttacked(int hurt);
    void drop();
};

class ShotGame {
public:
    ShotGame();

    zombietest::ZombieGame g;
    engine::Engine& engine() { return g.engine(); }
    void seconds(double s) { g.engine().runSeconds(s); }

    // A standing zombie of a fixture template ("StillZombie", "ShieldZombie", "ConeZombie") with its feet at x in
    // `row`, counted by the wave controller like a spawned one; its first frame has run.
    ColdCountingZombie& zombie(int row, float x, const std::string& fixture = "StillZombie");
    game::Shield2& shieldOf(game::Zombie& z);

    // A shot from template `path` at x, `lift` above the row's ground (where a muzzle would be).
    template <class T = game::StraightBullet>
    T& shot(const std::string& path, int row, float x, float lift = 0.3f, engine::Quat rotation = {}) {
        engine::GameObject* o = g.engine().instantiate(path, {x, groundOf(row) + lift, 0}, rotation);
        if (!o) throw std::runtime_error("no template " + path);
        T* c = o->getComponent<T>();
        if (!c) throw std::runtime_error(path + " has no component of the wanted kind");
        return *c;
    }

    // Objects in the scene named `name` that are not on their way out.
    int count(const std::string& name);
    bool played(const std::string& clip) const { return g.played(clip); }

private:
    float groundOf(int row);
};

}  // namespace shottest
