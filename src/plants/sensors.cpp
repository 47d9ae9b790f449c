#include "plants/sensors.h"

#include <algorithm>

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "lawn/head.h"
#include "physics/collider.h"
#include "zombies/zombie.h"

namespace game {

void HeadStrightDetection::describe(engine::TypeBuilder<HeadStrightDetection>& t) {
    t.field("myPlant", &HeadStrightDetection::myPlant)
        .field("isSplit", &HeadStrightDetection::isSplit)
        .field("zombieNum", &HeadStrightDetection::zombieNum);
}

void HeadStrightDetection::start() {
    myCollider = engine::Ref<engine::BoxCollider>(getComponent<engine::BoxCollider>());
    engine::BoxCollider* box = myCollider.get();
    if (!box) return;
    box->setSize({rightEdge, box->size.y});
    if (!isSplit) box->setOffset({(rightEdge - box->offset.x) * 0.5f, box->offset.y});
    box->setEnabled(true);
}

int HeadStrightDetection::ownerRow() const {
    engine::GameObject* owner = myPlant.get();
    Head* head = owner ? owner->getComponent<Head>() : nullptr;
    return head ? head->row : -1;
}

void HeadStrightDetection::setAttack(bool on) {
    if (engine::GameObject* owner = myPlant.get())
        if (auto* a = owner->getComponent<engine::Animator>()) a->setBool("Attack", on);
}

void HeadStrightDetection::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Zombie") return;
    auto* z = other.gameObject().getComponent<Zombie>();
    if (!z || z->pos_row != ownerRow()) return;
    if (zombieNum == 0) setAttack(true);
    ++zombieNum;
    counted_.emplace_back(&other.gameObject());
}

void HeadStrightDetection::onTriggerExit(engine::Collider& other) {
    engine::GameObject* o = &other.gameObject();
    auto it = std::find_if(counted_.begin(), counted_.end(), [o](const engine::Ref<engine::GameObject>& r) { return r.get() == o; });
    if (it == counted_.end()) return;
    counted_.erase(it);
    --zombieNum;
    if (zombieNum == 0) setAttack(false);
}

}  // namespace game
