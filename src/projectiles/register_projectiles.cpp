/*
 * Adds the projectile component classes to the registry under their own names, giving a registered
 * base as the second type where there is one.
 */
#include "projectiles/register.h"

#include "core/registry.h"
#include "projectiles/cherry_bullet.h"
#include "projectiles/chomper_bullet.h"
#include "projectiles/fire_pea.h"
#include "projectiles/pea_pods.h"
#include "projectiles/potato_bullet.h"
#include "projectiles/short_pea.h"
#include "projectiles/snow_arrows.h"
#include "projectiles/snow_pea.h"
#include "projectiles/spores.h"
#include "projectiles/straight_bullet.h"

namespace game {

void registerProjectiles(engine::Registry& registry) {
    registry.add<StraightBullet>("StraightBullet");
    registry.add<SnowPea, StraightBullet>("SnowPea");
    registry.add<shortPea, StraightBullet>("shortPea");
    // Its base here is shortPea, itself registered just above, not StraightBullet.
    registry.add<ShortSnowPea, shortPea>("ShortSnowPea");
    registry.add<PotatoBullet, StraightBullet>("PotatoBullet");
    registry.add<FirePea, StraightBullet>("FirePea");
    registry.add<Fire>("Fire");
    // Both pods name StraightBullet although they derive from SplittingPod, which is not
    // registered; what they share beyond StraightBullet, such as "split", is therefore described
    // in each pod's own describe().
    registry.add<FirePeaPod, StraightBullet>("FirePeaPod");
    registry.add<PeaPodBullet, StraightBullet>("PeaPodBullet");
    registry.add<SnowArrow, StraightBullet>("SnowArrow");
    registry.add<SnowArrow2, StraightBullet>("SnowArrow2");
    registry.add<PuffBullet, StraightBullet>("PuffBullet");
    registry.add<ToxicPuffBullet, StraightBullet>("ToxicPuffBullet");
    registry.add<FumeBullet, StraightBullet>("FumeBullet");
    registry.add<CherryBullet, StraightBullet>("CherryBullet");
    registry.add<LittleCherryDetection>("LittleCherryDetection");
    registry.add<ChomperBullet, StraightBullet>("ChomperBullet");
}

}  // namespace game
