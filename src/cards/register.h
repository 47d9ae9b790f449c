#pragma once

namespace engine {
class Registry;
}

namespace game {

// The seed bank (its cards and its sun counter), the card selection and the plant introductions'
// components.
void registerCards(engine::Registry& registry);

}  // namespace game
