#include "projectiles/register.h"

#include "core/registry.h"
#include "projectiles/straight_bullet.h"

namespace game {

void registerProjectiles(engine::Registry& registry) { registry.add<StraightBullet>("StraightBullet"); }

}  // namespace game
