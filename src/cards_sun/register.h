#pragma once

namespace engine {
class Registry;
}

namespace game {

// The sun counter, the sun drops and the seed cards' components.
void registerCardsSun(engine::Registry& registry);

}  // namespace game
