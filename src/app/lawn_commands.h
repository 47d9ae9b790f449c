// Automation commands for the lawn:
//   card NAME                 puts a card of plant NAME (a record of "Json/LevelData/PlantData") in the hand
//   cell ROW COL [QUARTER]    presses lawn cell ROW, COL (counted from the left) in quarter 0-3, or at
//                             its centre, where the quarter lines cross
//   shovel                    picks up the shovel, as its button does
//   scissors                  picks up the scissors, as their button does
// FIXME: until the seed bank exists, `card` hands the planting controller a hidden card of its own
// instead of clicking a card of the bank.
#pragma once

namespace app {

class ScriptRunner;

void addLawnCommands(ScriptRunner& runner);

}  // namespace app
