/*
 * Adds LevelManager to the given registry under the string "LevelManager".
 */
#include "menu/register.h"

#include "core/registry.h"
#include "session/level_manager.h"

namespace game {

void registerMenu(engine::Registry& r) { r.add<LevelManager>("LevelManager"); }

}  // namespace game
