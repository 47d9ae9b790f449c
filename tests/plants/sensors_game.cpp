/*
 * Sets up sensor scenes inside a running zombie game: the constructor registers the component
 * types the fixtures use, then the helpers place owners, zombies, armour and effects and hand back
 * references to them. A zombie's or armour's row is set separately from the line it stands on, so
 * a test can put one row's target inside another row's sensor. Missing fixtures mostly throw,
 * which stops a test at its setup instead of at a null pointer.
 */
#include "plants/sensors_game.h"

#include <gtest/gtest.h>

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "level_play/game_management.h"
#include "plants/chomper_head.h"
#include "plants/sensor_blasts.h"

#include "zombies/shield2.h"

namespace sensortest {

SensorGame::SensorGame() : g("sensors") {
    engine::Registry& r = g.engine().registry();
    r.add<AlarmRecordingHead, game::Head>("AlarmRecordingHead");
    r.add<SunRecordingZombie, game::Zombie>("SunRecordingZombie");
    // The chomper family registers its head itself once it is in.
    if (!r.find("ChomperHead")) r.add<game::ChomperHead, game::Head>("ChomperHead");
}

// A row outside the table throws from at(); a negative one does too, since the cast makes it huge.
float SensorGame::rowY(int row) { return g.harness().session().levelData.zombieInitPosY.at(static_cast<size_t>(row)); }

engine::GameObject& SensorGame::root(int row, int col, const std::string& name) { return g.place(row, col, name).gameObject(); }

engine::GameObject& SensorGame::head(int row, int col, const std::string& name) {
    game::Plant& r = g.place(row, col, "PeaRoot");
    r.plantHead(0, true, name);
    g.engine().runFrames(1);
    engine::GameObject* h = nullptr;
    // The name must match exactly, so a head with a suffix added is not found; with several
    // matches the last one wins.
    for (engine::GameObject* o : r.gameObject().find("Head0")->children())
        if (o->name() == name) h = o;
    if (!h) throw std::runtime_error("no head " + name + " was planted");
    return *h;
}

game::Zombie& SensorGame::zombie(int row, float x, std::optional<int> line, const std::string& name) {
    game::Zombie& z = g.spawnAt(line.value_or(row), x, name);
    // zombie(3, x, 2) spawns on row 2's line and is then switched to row 3.
    if (line && *line != row) z.setPosRow(row);
    return z;
}

engine::GameObject& SensorGame::armour(int row, float x, int line) {
    engine::GameObject* o = g.engine().instantiate("Prefabs/Fixtures/HeldArmour", {x, rowY(line), 0});
    if (!o) throw std::runtime_error("no held armour fixture");
    o->getComponent<game::Shield2>()->pos_row = row;
    return *o;
}

engine::GameObject& SensorGame::effect(const std::string& path, engine::Vec3 at, int row) {
    engine::GameObject* o = g.engine().instantiate(path, at);
    if (!o) throw std::runtime_error("no effect " + path);
    // Either zone type may be absent; whichever is present gets the row before this helper runs
    // any frame.
    if (auto* c = o->getComponent<game::CherryDetection>()) c->row = row;
    if (auto* s = o->getComponent<game::SunDetection>()) s->row = row;
    return *o;
}

void SensorGame::wait(float seconds) { g.engine().runSeconds(seconds); }

void SensorGame::remove(engine::GameObject& o) { g.scene().destroy(&o); }

engine::Animator& SensorGame::animatorOf(engine::GameObject& owner) {
    auto* a = owner.getComponent<engine::Animator>();
    if (!a) throw std::runtime_error("owner " + owner.name() + " has no animator");
    return *a;
}

}  // namespace sensortest
