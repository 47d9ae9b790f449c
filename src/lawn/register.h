// The lawn's component classes: cells, sockets, the plant and head bases, the planting hand and tools.
#pragma once

namespace engine {
class Registry;
}

namespace game {
void registerLawn(engine::Registry& registry);
}
