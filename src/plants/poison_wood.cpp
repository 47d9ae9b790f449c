/*
 * Each trigger contact is resolved to a zombie or, failing that, to a piece of armour, so a single
 * contact deals `hurt` at most once and armour never reaches the poisoning call.
 */
#include "plants/poison_wood.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "physics/collider.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

void Toxic::describe(engine::TypeBuilder<Toxic>& t) { t.field("hurt", &Toxic::hurt); }

void Toxic::onTriggerEnter(engine::Collider& other) {
    const Contact c = contactWith(other);
    if (c.zombie) {
        c.zombie->beAttacked(Hit::poison(hurt));
        c.zombie->poisoning();
    } else if (c.armour) {
        c.armour->beAttacked(Hit::poison(hurt));
    }
}

}  // namespace game
