// Registers every component class of the engine and of the game.
#pragma once

namespace engine {
class Registry;
}

namespace game {
void registerGame(engine::Registry& registry);
}
