// The game's automation commands, added to a ScriptRunner next to the engine's own:
//   level N                  plays level N as the menu does (level, time scale 1, "GameScene") and
//                            runs until the scene's first frame has run
//   difficulty D             the difficulty 1..5 for the coming levels
//   sun N                    sets the sun counter to N
//   until fight [TIMEOUT]    runs until the fight has begun and the camera has stopped over the lawn.
//                            Once the card phase has opened, if nothing else has begun the fight, it
//                            begins it through GameManagement::awakeAll() as a tutorial's start button
//                            does, and pans the camera back to the lawn as the card selection's
//                            confirm does
//   until win|loss [TIMEOUT] runs until the level is won (win() called) or lost
//   spawn TEMPLATE ROW       a zombie of "Prefabs/Zombies/" + TEMPLATE enters row ROW now: created
//                            under "Zombie Management" at x 6 on the row's height from the level
//                            record, then given its row
// TIMEOUT counts seconds of frames, paused or not (defaults: 30 for the fight, 600 for a win or loss);
// running out, or the other ending, stops the run. When the runner goes away at the end of the run,
// one line "result: win|loss|running, game time: S" reports the level's state.
#pragma once

#include <vector>

#include "app/automation.h"

namespace app {

// The syntax of these commands, checked without a game (the script parser's table).
std::vector<CommandSyntax> gameCommandSyntax();
void addGameCommands(ScriptRunner& runner);

}  // namespace app
