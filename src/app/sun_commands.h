// Automation commands for sun, as a player taps it:
//   tap-sun       taps the first drop that can still be picked (lying, falling or flying out); with
//                 none, nothing happens
//   collect on    from then on every drop is tapped as soon as it can be, as an attentive player
//                 does, until `collect off`
// A tap here is what a tap on the drop does: it is picked and flies to the counter.
#pragma once

#include <vector>

#include "app/automation.h"

namespace engine {
class Engine;
}

namespace app {

// Taps every drop that can be picked now, or only the first one; the number tapped.
int tapSun(engine::Engine& e, bool all);

std::vector<CommandSyntax> sunCommandSyntax();
void addSunCommands(ScriptRunner& runner);

}  // namespace app
