#include "core/registry.h"
#include "zombies/register.h"
#include "zombies/zombie.h"

namespace game {

void registerZombies(engine::Registry& r) { r.add<Zombie>("Zombie"); }

}  // namespace game
