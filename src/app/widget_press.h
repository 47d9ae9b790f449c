// Presses a widget where it shows on the screen, as a player's click does: the script commands of the
// menu and of the card selection go through the same pointer path as the player.
#pragma once

#include <string>

#include "app/automation.h"

namespace engine {
class GameObject;
}

namespace app {

// Clicks the centre of `o`'s rectangle; false (with `err` naming `command`) when it cannot be seen.
bool pressWidget(ScriptRunner& r, engine::GameObject& o, const std::string& command, std::string& err);

}  // namespace app
