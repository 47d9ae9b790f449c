#pragma once

namespace engine {
class Registry;
}

namespace game {

// The tower level's turret, its controls and its shops.
void registerTower(engine::Registry& registry);

}  // namespace game
