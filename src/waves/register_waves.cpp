/*
 * Makes the wave controller and the row button known to the registry under fixed names.
 */
#include "waves/register.h"

#include "core/registry.h"
#include "waves/zombie_gene.h"
#include "waves/zombie_management.h"

namespace game {

void registerWaves(engine::Registry& registry) {
    registry.add<ZombieManagement>("ZombieManagement");
    registry.add<ZombieGene>("ZombieGene");
}

}  // namespace game
