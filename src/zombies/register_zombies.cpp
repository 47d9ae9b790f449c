#include "core/registry.h"
#include "zombies/normal_zombie.h"
#include "zombies/register.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

void registerZombies(engine::Registry& r) {
    r.add<Zombie>("Zombie");
    r.add<Shield2>("Shield2");
    r.add<NormalZombie, Zombie>("NormalZombie");
}

}  // namespace game
