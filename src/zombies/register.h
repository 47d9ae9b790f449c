// The zombies' component classes: the zombie base and its kinds.
#pragma once

namespace engine {
class Registry;
}

namespace game {
void registerZombies(engine::Registry& registry);
}
