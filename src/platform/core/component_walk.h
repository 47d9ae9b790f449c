// ComponentWalk: the one way the engine walks components whose hooks may add, remove, enable,
// disable or deactivate components meanwhile. Every such walk (first-frame hooks, ticks, activation
// and deactivation hooks, destruction hooks, contacts, pointer events, messages, GUI hooks) keeps
// the same rule:
//   - it visits a snapshot of handles taken as it begins, in the snapshot's order;
//   - just before a component's turn it is looked up again: one destroyed meanwhile is skipped, and
//     so is one that no longer meets the walk's condition (disabled, or its object deactivated, by
//     an earlier hook);
//   - a component added during the walk is not visited by it; it waits for the next walk. (Adding
//     runs its creation and enabling hooks at once when its object is active, and its first-frame
//     hook comes on the next frame.)
#pragma once

#include <vector>

#include "core/component.h"
#include "core/game_object.h"
#include "core/object.h"

namespace engine {

class ComponentWalk {
public:
    ComponentWalk() = default;
    explicit ComponentWalk(std::vector<Ref<Component>> snapshot) : snapshot_(std::move(snapshot)) {}
    // A walk of one object's components, in their order.
    static ComponentWalk of(const GameObject& o) {
        ComponentWalk w;
        w.addAll(o);
        return w;
    }

    void add(Component& c) { snapshot_.emplace_back(&c); }
    void addAll(const GameObject& o) {
        for (const auto& c : o.components()) snapshot_.emplace_back(c.get());
    }
    void clear() { snapshot_.clear(); }
    bool empty() const { return snapshot_.empty(); }
    // The same components in the same order (a destroyed one reads as empty on both sides).
    bool operator==(const ComponentWalk& o) const {
        if (snapshot_.size() != o.snapshot_.size()) return false;
        for (size_t i = 0; i < snapshot_.size(); ++i)
            if (snapshot_[i].handle() != o.snapshot_[i].handle()) return false;
        return true;
    }

    // Calls visit(c) for every component of the snapshot still alive and still meeting `wanted`.
    template <class Wanted, class Visit>
    void run(Wanted&& wanted, Visit&& visit) const {
        for (const Ref<Component>& ref : snapshot_) {
            Component* c = ref.get();
            if (c && wanted(*c)) visit(*c);
        }
    }
    template <class Visit>
    void run(Visit&& visit) const {
        run([](const Component&) { return true; }, visit);
    }

private:
    std::vector<Ref<Component>> snapshot_;
};

}  // namespace engine
