// What every fuzz target shares: one headless engine per process on the game's own assets with every
// component class registered (creating one per input would be slow), and the input as JSON through
// the same parser the game uses. Logging is off: the loaders report through their return values,
// and millions of log lines would only slow the fuzzer down.
#pragma once

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/game_registration.h"
#include "app/smoke_scene.h"
#include "core/scene.h"
#include "engine.h"
#include "resources/resources.h"

namespace fuzz {

inline engine::Engine& sharedEngine() {
    static engine::Engine& e = [] () -> engine::Engine& {
        spdlog::set_level(spdlog::level::off);
        static engine::Engine owned;
        app::registerSmoke(owned.registry());
        game::registerGame(owned);
        return owned;
    }();
    return e;
}

inline std::optional<engine::Json> parse(const uint8_t* data, size_t size) {
    std::string error;
    return engine::Resources::parseJson(std::string(reinterpret_cast<const char*>(data), size), "input", error);
}

// An inactive holder, so that what an input builds runs no creation hook of the game.
inline engine::GameObject& inactiveHolder(engine::Engine& e) {
    engine::GameObject& holder = e.scene().createObject("Fuzz Holder");
    holder.setActive(false);
    return holder;
}

// Forgets everything one input built or loaded, so that nothing carries over to the next (an input
// naming many missing resources would otherwise grow the caches without bound).
inline void clear(engine::Engine& e) {
    e.scene().clear();
    e.resources().clearCache();
}

}  // namespace fuzz
