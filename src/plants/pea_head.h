// PeaHead: the pea shooter head. A head in a turned socket watches the row it aims at: its sensor
// collider moves up (toward the row above) or down by one row's distance on its first frame.
// FIXME: shooting comes with the straight projectiles; fireEvent(), called by the attack clip at the
// moment the snout opens, does nothing yet.
#pragma once

#include "core/asset_path.h"
#include "lawn/head.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PeaHead : public Head {
public:
    engine::TemplatePath pea;                  // the projectile
    engine::Ref<engine::GameObject> shoot;     // the muzzle
    engine::Ref<engine::BoxCollider> Detecion; // the row sensor's box

    static void describe(engine::TypeBuilder<PeaHead>& t);

    void start() override;
    void fireEvent();
};

// Moves a pea head's sensor onto the row its socket aims at.
void aimSensor(const Head& head, engine::BoxCollider* sensor);

}  // namespace game
