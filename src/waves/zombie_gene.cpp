/*
 * Ties a button press to the wave controller, which spawns the picked kind outside the schedule
 * but still counts it as alive.
 */
#include "waves/zombie_gene.h"

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "waves/zombie_management.h"

namespace game {

void ZombieGene::describe(engine::TypeBuilder<ZombieGene>& t) {
    t.field("row", &ZombieGene::row).method("Click", &ZombieGene::Click);
}

void ZombieGene::Click() {
    if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
    static const char* const kinds[] = {"NormZombie", "ConeZombie", "BucketZombie"};
    // The upper bound is excluded, so the index is 0, 1 or 2.
    const char* name = kinds[engine().random().range(0, 3)];
    if (engine::GameObject* zm = engine().scene().findIncludingInactive("Zombie Management"))
        if (auto* m = zm->getComponent<ZombieManagement>()) m->BossGenerateZombies(1, name, row);
}

}  // namespace game
