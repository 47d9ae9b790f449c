/*
 * Creates shots for the pea heads to aim and reports whether a socket is mirrored, which decides
 * the direction of a straight shot.
 */
#include "plants/pea_shot.h"

#include "core/game_object.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "projectiles/straight_bullet.h"

namespace game {

StraightBullet* launchShot(engine::Engine& e, const engine::TemplatePath& shot, engine::Vec3 at) {
    if (shot.empty()) return nullptr;
    engine::GameObject* o = e.instantiate(shot.path, at);
    if (!o) return nullptr;
    auto* bullet = o->getComponent<StraightBullet>();
    if (!bullet) {
        engine::log::error("plants: shot template \"{}\" has no StraightBullet", shot.path);
        // The object is already in the scene here, so returning null without destroying it would
        // leave a shot nobody aims.
        e.scene().destroy(o);
    }
    return bullet;
}

bool socketTurned(const Head& head) {
    HeadGrid* grid = head.myGrid.get();
    // Any y rotation other than exactly 0 counts as turned.
    return grid && grid->gameObject().rotation().y != 0;
}

}  // namespace game
