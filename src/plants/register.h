// The plant roster's component classes. Needs the lawn's bases registered first.
#pragma once

namespace engine {
class Registry;
}

namespace game {
void registerPlants(engine::Registry& registry);
}
