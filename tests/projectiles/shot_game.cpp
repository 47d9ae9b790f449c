/*
 * Builds the game the shot tests share and fills it with standing zombies read from JSON fixtures.
 * The constructor registers the test-only component types by name, which has to come before
 * zombie() instantiates a fixture that uses them. zombie() then parses the file, builds a
 * template, instantiates it under the zombie manager's object, counts it and runs one frame; bad
 * JSON, a bad template or a missing component throws.
 */
#include "projectiles/shot_game.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/registry.h"
#include "core/scene.h"
#include "level_play/game_management.h"
#include "resources/resources.h"
#include "support/test_paths.h"
#include "waves/zombie_management.h"

namespace shottest {

void StandInCone::describe(engine::TypeBuilder<StandInCone>& t) {
    t.field("bloodVolume", &StandInCone::bloodVolume).method("beAttacked", &StandInCone::beAttacked).method("drop", &StandInCone::drop);
}

void StandInCone::beAttacked(int hurt) {
    // Excess is not handed on: a hit of 90 on 70 points leaves -20, takes the cone off and ends
    // there.
    bloodVolume -= hurt;
    if (bloodVolume <= 0) drop();
}

void StandInCone::drop() { gameObject().scene().destroy(&gameObject()); }

ShotGame::ShotGame() {
    g.engine().registry().add<ColdCountingZombie, game::Zombie>("ColdCountingZombie");
    g.engine().registry().add<StandInCone>("StandInCone");
}

float ShotGame::groundOf(int row) { return g.harness().session().levelData.zombieInitPosY.at(static_cast<size_t>(row)); }

ColdCountingZombie& ShotGame::zombie(int row, float x, const std::string& fixture) {
    const std::string file = std::string(ROOTSTOCK_TEST_FIXTURES "/projectiles/Prefabs/Zombies/") + fixture + ".json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto json = engine::Resources::parseJson(text.str(), file, error);
    if (!json) throw std::runtime_error(error);
    auto t = engine::Resources::templateFromJson(*json, "Prefabs/Zombies/" + fixture, error);
    if (!t) throw std::runtime_error(error);
    engine::GameObject* manager = g.scene().find("Zombie Management");
    engine::GameObject* o = g.engine().instantiate(*t, {x, groundOf(row), 0}, {}, manager);
    auto* z = o ? o->getComponent<ColdCountingZombie>() : nullptr;
    if (!z) throw std::runtime_error("fixture " + fixture + " made no zombie");
    z->setPosRow(row);
    g.waves().addZombieNumAll();
    g.engine().runFrames(1);  // the difficulty set-up and the armour's first frame
    return *z;
}

game::Shield2& ShotGame::shieldOf(game::Zombie& z) {
    // The reference reads empty once the armour has been removed, so asking then throws; tests of
    // removal look at z.shield2 instead.
    engine::GameObject* o = z.shield2.get();
    game::Shield2* s = o ? o->getComponent<game::Shield2>() : nullptr;
    if (!s) throw std::runtime_error("the zombie holds no armour");
    return *s;
}

int ShotGame::count(const std::string& name) {
    int n = 0;
    g.scene().forEachObject([&](engine::GameObject& o) {
        // An object can still be listed after its destruction was requested, so those already on
        // their way out are not counted.
        if (o.name() == name && !o.destroyRequested()) ++n;
    });
    return n;
}

}  // namespace shottest
