/*
 * Declares the function that registers the progress component.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {
void registerMenu(engine::Registry& r);
}
