#include "plants/poison_wood.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "physics/collider.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

void Toxic::describe(engine::TypeBuilder<Toxic>& t) { t.field("hurt", &Toxic::hurt); }

void Toxic::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Zombie")) {
        if (auto* z = o.getComponent<Zombie>()) {
            z->beAttacked(hurt);
            z->poisoning();
        }
    } else if (o.compareTag("ZombieShield2")) {
        if (auto* armour = o.getComponent<Shield2>()) armour->beAttacked(hurt);
    }
}

}  // namespace game
