/*
 * Runs the lawn game as a test rig in which zombies come on request. The constructor cancels the
 * manager's scheduled calls, and spawning goes through the game's own "spawn" command and adds to
 * a counter. Deaths are worked out from that counter and the manager's current number, so zombies
 * that arrive by another way would upset the result.
 */
#include "zombies/zombie_game.h"

#include "core/registry.h"
#include "core/scene.h"
#include "render/sprite.h"
#include "waves/zombie_management.h"

namespace zombietest {

namespace {


engine::Sprite& spriteOf(game::Zombie& z, const std::string& part) {
    engine::GameObject* o = z.gameObject().find(part);
    if (!o || !o->getComponent<engine::Sprite>()) throw std::runtime_error("no sprite part " + part);
    return *o->getComponent<engine::Sprite>();
}

}  // namespace

ZombieGame::ZombieGame(const std::string& fixtures) : LawnGame(3, fixtures) {
    waves().cancelInvoke();  // no schedule: only the zombies a test sends come
}

game::ZombieManagement& ZombieGame::waves() { return *scene().find("Zombie Management")->getComponent<game::ZombieManagement>(); }

game::Zombie& ZombieGame::spawn(int row, const std::string& name) {
    engine::GameObject* manager = scene().find("Zombie Management");
    const size_t before = manager->children().size();
    run("spawn " + name + " " + std::to_string(row));
    // Exactly one new child is required, because the last child is then taken to be the zombie
    // just made.
    if (manager->children().size() != before + 1) throw std::runtime_error("spawn made no zombie");
    ++spawned_;
    return *manager->children().back()->getComponent<game::Zombie>();
}

game::Zombie& ZombieGame::spawnAt(int row, float x, const std::string& name) {
    game::Zombie& z = spawn(row, name);
    engine::Vec3 p = z.gameObject().position();
    // Only x is replaced, so the zombie keeps the height and depth its row gave it.
    z.gameObject().setPosition({x, p.y, p.z});
    return z;
}

int ZombieGame::flowerSuns() {
    int n = 0;
    for (engine::GameObject* o : scene().find("Sun Management")->children()) n += o->name() == "FlowerSun(Clone)";
    return n;
}

// Three spawned with two still counted by the manager gives one death.
int ZombieGame::deaths() { return spawned_ - waves().zombieNum_now; }

float highlightOf(game::Zombie& z, const std::string& part) { return spriteOf(z, part).material.getFloat("_HighLight", 1); }
int orderOf(game::Zombie& z, const std::string& part) { return spriteOf(z, part).sortingOrder; }

}  // namespace zombietest
