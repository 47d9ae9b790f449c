// Automation commands for the card selection screen, so a whole card phase can be scripted:
//   pick NAME    presses the list card of plant NAME, as a player's press does (a picked card's grey
//                cover takes the press, so picking it again does nothing); stops the run when the
//                level does not offer NAME
//   confirm      presses the panel's confirm button: the camera pans back, the panel slides down and
//                the fight begins at its lower stop
// Both first run frames until the panel has come up and stopped (at most kPanelWait seconds), so
// that the press lands where the card stays; they stop the run once the fight has begun.
#pragma once

#include <vector>

#include "app/automation.h"

namespace app {

constexpr double kPanelWait = 10;

std::vector<CommandSyntax> selectionCommandSyntax();
void addSelectionCommands(ScriptRunner& runner);

}  // namespace app
