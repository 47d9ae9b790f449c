/*
 * Finds new straight-flying shots by scanning the scene's root objects and remembering the handle
 * of each one logged. The constructor looks once and clears the log but keeps the handles, so
 * bullets already present stay ignored. After that, watch looks after each frame, while a test
 * that fires by hand calls look itself. Emptying the log never makes a flying shot new again.
 */
#include "plants/pea_game.h"

#include <stdexcept>

#include "core/game_object.h"
#include "core/scene.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "projectiles/straight_bullet.h"
#include "render/sprite.h"

namespace peatest {

PeaGame::PeaGame() {
    setSun(5000);
    look();  // whatever flies already is not a shot of the test's
    shots.clear();
}

void PeaGame::watch(double seconds, const std::function<void()>& eachFrame) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6.5, cut to 6.
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        harness().frames(1);
        look();
        if (eachFrame) eachFrame();
    }
}

void PeaGame::look() {
    for (engine::GameObject* o : scene().roots()) {
        auto* b = o->getComponent<game::StraightBullet>();
        // The second part is false for a handle already logged.
        if (!b || !seen_.insert(o->handle()).second) continue;
        std::string name = o->name();
        if (const std::string clone = "(Clone)"; name.ends_with(clone)) name.resize(name.size() - clone.size());
        auto* sprite = o->getComponent<engine::Sprite>();
        shots.push_back({name, o->position(), b->speedX, b->speedY, sprite && sprite->flipX});
    }
}

std::vector<Shot> PeaGame::takeShots() { return std::exchange(shots, {}); }

game::Head& PeaGame::head(int row, int col, int socket) {
    game::Plant* p = root(row, col);
    game::HeadGrid* s = p ? p->filledSocket(socket) : nullptr;
    if (!s) throw std::runtime_error("no head in socket " + std::to_string(socket) + " of cell " + std::to_string(row) + " " + std::to_string(col));
    return *s->head();
}

}  // namespace peatest
