// Automation commands for the menu, so a run can start a level the way a player does:
//   menu-button NAME   presses the menu button on the object named NAME (active and interactable),
//                      as a player's press does, then runs one frame
//   level-button N     opens the list that holds level N as its mode button does (closing whatever
//                      panel is open first), presses level N's button and runs until "GameScene" has
//                      run its first frame. A locked or missing level stops the run with a message
// Both need the menu to be showing.
#pragma once

#include <vector>

#include "app/automation.h"

namespace app {

std::vector<CommandSyntax> menuCommandSyntax();
void addMenuCommands(ScriptRunner& runner);

}  // namespace app
