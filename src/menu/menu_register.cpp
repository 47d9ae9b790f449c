/*
 * Registers the menu components under their string names; LevelManager is not among them and is
 * added by registerMenu.
 */
#include "menu/menu_register.h"

#include "core/registry.h"
#include "menu/level_button.h"
#include "menu/menu_difficulty.h"
#include "menu/mode_manager.h"

namespace game {

void registerMenuScreens(engine::Registry& r) {
    r.add<ModeManager>("ModeManager");
    r.add<generateLevel>("generateLevel");
    r.add<level>("level");
    r.add<challengeChoose>("challengeChoose");
}

}  // namespace game
