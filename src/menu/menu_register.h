// The menu screen's components: the mode switch, the level lists and buttons, the difficulty slider.
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerMenuScreens(engine::Registry& r);

}  // namespace game
