#pragma once

namespace engine {
class Registry;
}

namespace game {

// The level's display: captions, cautions, the flag meter, the sliding panels, the camera's pan and
// the speed button.
void registerHud(engine::Registry& registry);

}  // namespace game
