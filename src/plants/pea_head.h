// PeaHead: the pea shooter head. Its row sensor sets "Attack" while a zombie of its row is ahead;
// the attack clip calls fireEvent() as the snout opens, which sends a pea from the muzzle. A head in
// a turned socket watches and shoots the row it aims at: its sensor collider moves up (toward the
// row above) or down by one row's distance on its first frame, and its peas fly diagonally there
// for 0.3 s before they straighten.
#pragma once

#include "core/asset_path.h"
#include "lawn/head.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class StraightBullet;

class PeaHead : public Head {
public:
    engine::TemplatePath pea;                  // the projectile
    engine::Ref<engine::GameObject> shoot;     // the muzzle
    engine::Ref<engine::BoxCollider> Detecion; // the row sensor's box

    static void describe(engine::TypeBuilder<PeaHead>& t);

    void start() override;
    void fireEvent();
};

// Chomper_PeaRoot: the chomper head on a pea root spits flying mouths (the chomper bullet). It aims,
// watches and fires exactly as a pea head does; only its projectile and its look, both in its
// template, differ.
class Chomper_PeaRoot : public PeaHead {};

// Moves a pea head's sensor onto the row its socket aims at.
void aimSensor(const Head& head, engine::BoxCollider* sensor);
// Sends a freshly created shot the way the head's socket aims.
void aimShot(const Head& head, StraightBullet& shot);

}  // namespace game
