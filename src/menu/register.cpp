/*
 * Registers LevelManager, the save file component, under its string name.
 */
#include "menu/register.h"

#include "core/registry.h"
#include "menu/level_manager.h"

namespace game {

void registerMenu(engine::Registry& r) { r.add<LevelManager>("LevelManager"); }

}  // namespace game
