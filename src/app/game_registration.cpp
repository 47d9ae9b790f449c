#include "app/game_registration.h"

#include "cards/register.h"
#include "core/registry.h"
#include "engine.h"
#include "lawn/register.h"
#include "level_play/register.h"
#include "menu/menu_register.h"
#include "menu/register.h"
#include "plants/register.h"
#include "projectiles/register.h"
#include "session/game_session.h"
#include "sun/register.h"
#include "tower/register.h"
#include "waves/register.h"
#include "zombies/register.h"

namespace game {

// Each game subsystem adds its registerX(Registry&) call here as it arrives.
void registerGame(engine::Engine& engine) {
    gameSession(engine);  // made now, so it is there before any scene is built
    engine::Registry& registry = engine.registry();
    registerLevelPlay(registry);
    registerCards(registry);
    registerSun(registry);
    registerLawn(registry);
    registerPlants(registry);  // after the lawn: the roster derives from its bases
    registerZombies(registry);
    registerWaves(registry);
    registerProjectiles(registry);
    registerTower(registry);
    registerMenu(registry);
    registerMenuScreens(registry);
}

}  // namespace game
