// Registers every component class of the engine and of the game.
#pragma once

namespace engine {
class Engine;
}

namespace game {
// Registers every component class on the engine and gives it its game session.
void registerGame(engine::Engine& engine);
}
