// The engine's key names for SDL keys ("Escape", "Space", "W", "1", "F11", ...).
#pragma once

#include <SDL.h>

#include <string>

namespace engine {
std::string keyName(SDL_Keycode key);

// Whether `name` is one of the names keyName() gives: A-Z, 0-9, F1-F12 and the named keys.
bool isKeyName(const std::string& name);
// The named keys, for messages: "Escape, Space, Return, ...".
std::string namedKeysText();
}  // namespace engine
