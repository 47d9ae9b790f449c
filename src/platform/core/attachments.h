// Attachments: objects that a layer above the engine keeps for one engine's whole life, one per
// type (a game keeps its session here). An object is made with its type's default constructor the
// first time it is asked for and lives until the engine goes, after the engine's scene is cleared, so
// engines in one process share none of them.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Attachments {
public:
    template <class T>
    T& get() {
        std::shared_ptr<void>& slot = items_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> items_;
};

}  // namespace engine
