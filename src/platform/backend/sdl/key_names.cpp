/*
 * Turns SDL keycodes into the engine's key names, falling back on SDL's own name for other keys.
 * Keypad digits 1 to 9 and keypad Enter share the names of their main keys.
 */
#include "backend/sdl/key_names.h"

namespace engine {

std::string keyName(SDL_Keycode k) {
    // SDL's letter codes are consecutive, so SDLK_c is 2 past SDLK_a and gives "C".
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (k - SDLK_KP_1)));
    switch (k) {
        case SDLK_ESCAPE: return "Escape";
        case SDLK_SPACE: return "Space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Return";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_TAB: return "Tab";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_AC_BACK: return "Escape";  // a phone's back button leaves like Escape
        default: break;
    }
    if (k >= SDLK_F1 && k <= SDLK_F12) return std::string("F").append(std::to_string(1 + (k - SDLK_F1)));
    const char* n = SDL_GetKeyName(k);
    // A std::string must not be built from null.
    return n ? n : "";
}

}  // namespace engine
