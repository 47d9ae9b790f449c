// Zombie sensors of plants, heads and blast effects: trigger boxes that keep only zombies (and, for
// one counter, held armour) of the right rows and tell their owner through its animation parameters
// or its alarms. This header holds what every sensor shares; the sensors themselves are in
// sensor_counters.h (the row counters), sensor_triggers.h (the chomper's and the potato mine's
// one-shot sensors) and sensor_blasts.h (the three-row blast zones of effects).
//
// Guarantees of the counters, kept by ZombieTally:
//  - Counting is by identity: a zombie counted when its contact began is uncounted when that contact
//    ends, whatever its row is by then, and a contact that ends without having been counted changes
//    nothing. A zombie changing rows inside a box therefore cannot leave a count that never returns
//    to 0, nor push one below 0.
//  - A zombie that dies, is destroyed or switches its collider off inside a box ends its contact
//    like one that walks out (the physics reports it).
//  - A begin delivered after either side's collider was already switched off in the same step is not
//    counted: no end will ever follow it, so counting it would keep "Attack" on for good.
#pragma once

#include <optional>
#include <vector>

#include "core/object.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class Zombie;

// The zombie on the other side of a contact (zombies/contact.h), else null.
Zombie* zombieIn(engine::Collider& other);

// The row of held armour on the other side of a contact, or nothing for anything else. The one
// place that knows how held armour tells its row.
std::optional<int> heldArmourRow(engine::Collider& other);

// The owner's row: `Plant.row` of a root owner, `Head.row` of a head owner; nothing when the owner is
// gone or is not of that kind.
std::optional<int> rootRow(const engine::Ref<engine::GameObject>& owner);
std::optional<int> headRow(const engine::Ref<engine::GameObject>& owner);

// The animator of the owner, if it is there.
engine::Animator* ownerAnimator(const engine::Ref<engine::GameObject>& owner);

// The rows a blast zone reaches: its own and the one on either side.
inline bool withinOneRow(int row, int centre) { return row >= centre - 1 && row <= centre + 1; }

// The zombies (and armour) a counter has counted, by object.
class ZombieTally {
public:
    // Counts the other side of a begun contact once. False, and nothing counted, when it is counted
    // already or when a side's collider is off already (`mine` may be null: then only the other side
    // is checked).
    bool enter(engine::Collider& other, const engine::Collider* mine);
    // Uncounts the other side of an ended contact; false when it had not been counted.
    bool leave(engine::Collider& other);
    int size() const { return static_cast<int>(inside_.size()); }

private:
    std::vector<engine::Ref<engine::GameObject>> inside_;
};

}  // namespace game
