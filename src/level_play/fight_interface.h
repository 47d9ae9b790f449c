// What the level does once its caption has said "StartPlant": the fight music, the pause button,
// the seed cards built from the picks (or the level's fixed cards) and handed to the sun counter,
// and the zombies' panel. Each missing piece is one log line and the rest still comes up.
#pragma once

namespace engine {
class Engine;
}

namespace game {

struct FightInterfaceDue;

void bringUpFightInterface(engine::Engine& engine, const FightInterfaceDue& due);

}  // namespace game
