#include "app/game_registration.h"

#include "core/registry.h"

namespace game {

// Each game subsystem adds its registerX(Registry&) call here as it arrives.
void registerGame(engine::Registry& /*registry*/) {}

}  // namespace game
