// Automation commands for the keys and the objects a player works by hand:
//   hold KEY SECONDS   holds the key down that long in game time, frames running meanwhile (the
//                      tower's W and S turn it while they are held), then lets it go
//   click TYPE [N]     a pointer press and release on the N-th active object (1 for the first, the
//                      default, in scene order) carrying a component of class TYPE or one derived
//                      from it, at the point where it shows (`click TowerShop2`, `click TowerHead 3`);
//                      the run stops when there is no such object
#pragma once

#include <vector>

#include "app/automation.h"

namespace app {

std::vector<CommandSyntax> controlCommandSyntax();
void addControlCommands(ScriptRunner& runner);

}  // namespace app
