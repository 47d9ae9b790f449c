/*
 * Re-places the group's children on every update: child i goes to first.x + step * i, so at step
 * 56 child 2 sits 112 along.
 */
#include "cards/card_slots.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "ui/rect_transform.h"

namespace game {

void CardSlots::describe(engine::TypeBuilder<CardSlots>& t) { t.field("first", &CardSlots::first).field("step", &CardSlots::step); }

void CardSlots::update() {
    const auto& children = gameObject().children();
    for (size_t i = 0; i < children.size(); ++i) {
        auto* rect = children[i]->getComponent<engine::RectTransform>();
        // A child without a RectTransform is skipped but still uses up its index.
        if (!rect) continue;
        engine::Vec2 at{first.x + step * static_cast<float>(i), first.y};
        if (rect->anchoredPosition.x != at.x || rect->anchoredPosition.y != at.y) rect->anchoredPosition = at;
    }
}

}  // namespace game
