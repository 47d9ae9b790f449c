// Automation commands for the lawn:
//   card NAME                 puts a card of plant NAME (a record of "Json/LevelData/PlantData") in the hand
//   cell ROW COL [QUARTER]    presses lawn cell ROW, COL (counted from the left) in quarter 0-3, or at
//                             its centre, which the lawn counts as quarter 1 (upper right)
// In a game scene, card and cell are refused until the fight has begun, as a player cannot plant
// in the card phase.
//   shovel                    picks up the shovel, as its button does
//   scissors                  picks up the scissors, as their button does
// FIXME: until the seed bank exists, `card` hands the planting controller a hidden card of its own
// instead of clicking a card of the bank.
#pragma once

#include <vector>

#include "app/automation.h"

namespace app {

// The syntax of these commands, checked without a game (the script parser's table).
std::vector<CommandSyntax> lawnCommandSyntax();
void addLawnCommands(ScriptRunner& runner);

}  // namespace app
