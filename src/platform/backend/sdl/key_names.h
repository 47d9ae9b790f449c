// The engine's key names for SDL keys ("Escape", "Space", "W", "1", "F11", ...).
#pragma once

#include <SDL.h>

#include <string>

namespace engine {
std::string keyName(SDL_Keycode key);
}
