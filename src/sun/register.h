#pragma once

namespace engine {
class Registry;
}

namespace game {

// The sky's sun and the sun drops' components (the counter is the seed bank's, with the cards).
void registerSun(engine::Registry& registry);

}  // namespace game
