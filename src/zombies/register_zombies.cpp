#include "core/registry.h"
#include "zombies/held_armour.h"
#include "zombies/register.h"
#include "zombies/shield1.h"
#include "zombies/shield2.h"
#include "zombies/worn_armour.h"
#include "zombies/zombie.h"

namespace game {

void registerZombies(engine::Registry& r) {
    r.add<Zombie>("Zombie");
    r.add<Shield1>("Shield1");
    r.add<Cone, Shield1>("Cone");
    r.add<Bucket, Shield1>("Bucket");
    r.add<Shield2>("Shield2");
    r.add<Door, Shield2>("Door");
    r.add<Paper, Shield2>("Paper");
    r.add<ZombieScissor, Shield2>("ZombieScissor");
}

}  // namespace game
