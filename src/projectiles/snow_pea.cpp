/*
 * Adds beCold() after the base attack, which onContact() calls.
 */
#include "projectiles/snow_pea.h"

#include "zombies/zombie.h"

namespace game {

void SnowPea::attack(Zombie& target) {
    StraightBullet::attack(target);
    target.beCold();
}

}  // namespace game
