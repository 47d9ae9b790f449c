/*
 * Registers the turret, its controls and the three shops under the names given here, with Plant as
 * Tower's base type.
 */
#include "core/registry.h"
#include "lawn/plant.h"
#include "tower/register.h"
#include "tower/tower.h"
#include "tower/tower_controls.h"

namespace game {

void registerTower(engine::Registry& r) {
    r.add<Tower, Plant>("Tower");
    r.add<moveTower>("moveTower");
    r.add<TowerHead>("TowerHead");
    r.add<TowerShop1>("TowerShop1");
    r.add<TowerShop2>("TowerShop2");
    r.add<TowerShop3>("TowerShop3");
}

}  // namespace game
