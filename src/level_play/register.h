// Registers the level-play components: game manager and its companions, level scripts, the level
// interface pieces built so far, and the sun counter.
#pragma once

namespace engine {
class Registry;
}

namespace game {
void registerLevelPlay(engine::Registry& registry);
}
