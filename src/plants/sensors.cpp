/*
 * Resolves one side of a contact to a zombie or an armour row, and an owner reference to its row
 * or animator. These lookups keep no state and answer null or nothing at the first missing link.
 * Only the tally remembers: `leave` removes solely what `enter` stored, so a stray end changes
 * nothing.
 */
#include "plants/sensors.h"

#include <algorithm>

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "lawn/head.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

Zombie* zombieIn(engine::Collider& other) { return contactWith(other).zombie; }

// The optional keeps armour in row 0 distinct from no armour at all.
std::optional<int> heldArmourRow(engine::Collider& other) {
    const Shield2* shield = contactWith(other).armour;
    return shield ? std::optional<int>(shield->pos_row) : std::nullopt;
}

std::optional<int> rootRow(const engine::Ref<engine::GameObject>& owner) {
    engine::GameObject* o = owner.get();
    Plant* p = o ? o->getComponent<Plant>() : nullptr;
    return p ? std::optional<int>(p->row) : std::nullopt;
}

std::optional<int> headRow(const engine::Ref<engine::GameObject>& owner) {
    engine::GameObject* o = owner.get();
    Head* h = o ? o->getComponent<Head>() : nullptr;
    return h ? std::optional<int>(h->row) : std::nullopt;
}

engine::Animator* ownerAnimator(const engine::Ref<engine::GameObject>& owner) {
    engine::GameObject* o = owner.get();
    return o ? o->getComponent<engine::Animator>() : nullptr;
}

bool ZombieTally::enter(engine::Collider& other, const engine::Collider* mine) {
    if (!other.isActiveAndEnabled() || (mine && !mine->isActiveAndEnabled())) return false;
    engine::GameObject* o = &other.gameObject();
    // Matching is by object, not collider: if two colliders of one zombie enter, the size rises by
    // 1, and the first to leave takes it back.
    auto same = [o](const engine::Ref<engine::GameObject>& r) { return r.get() == o; };
    if (std::any_of(inside_.begin(), inside_.end(), same)) return false;
    inside_.emplace_back(o);
    return true;
}

// Unlike `enter`, this must not test whether the collider is enabled, or a zombie switched off
// inside would stay counted.
bool ZombieTally::leave(engine::Collider& other) {
    engine::GameObject* o = &other.gameObject();
    auto it = std::find_if(inside_.begin(), inside_.end(), [o](const engine::Ref<engine::GameObject>& r) { return r.get() == o; });
    if (it == inside_.end()) return false;
    inside_.erase(it);
    return true;
}

}  // namespace game
