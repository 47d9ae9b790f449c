#include "level_play/lawn_mower.h"

#include "core/registry.h"

namespace game {

void LawnMower::describe(engine::TypeBuilder<LawnMower>& t) {
    t.field("idle", &LawnMower::idle).field("row", &LawnMower::row).method("init", &LawnMower::init);
}

}  // namespace game
