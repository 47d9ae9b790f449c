#pragma once

namespace engine {
class Registry;
}

namespace game {

// The sun counter, the sky's sun and the sun drops' components.
void registerSun(engine::Registry& registry);

}  // namespace game
