/*
 * Slides a panel to its resting place, one step per frame. Starting enables the component and
 * arriving disables it, so an idle panel needs no updates.
 */
#include "hud/motion_panel.h"

#include "core/registry.h"
#include "engine.h"
#include "io/log.h"
#include "ui/rect_transform.h"

namespace game {

void MotionPanel::describe(engine::TypeBuilder<MotionPanel>& t) {
    t.field("moving", &MotionPanel::moving)
        .field("moveSpeed", &MotionPanel::moveSpeed)
        .field("direction", &MotionPanel::direction)
        .method("startMove", &MotionPanel::startMove)
        .method("ElseMove", &MotionPanel::ElseMove);
}

void MotionPanel::startMove() {
    setEnabled(true);
    moving = true;
}

void MotionPanel::ElseMove() {
    // The new direction is kept after the slide, so the next call turns it back.
    direction = direction == Direction::Up ? Direction::Down : Direction::Up;
    startMove();
}

void MotionPanel::update() {
    if (!moving) return;
    auto* rect = getComponent<engine::RectTransform>();
    if (!rect) {
        engine::log::error("MotionPanel on \"{}\": no RectTransform to slide", gameObject().name());
        moving = false;
        return;
    }
    float step = moveSpeed * engine().time().deltaTime();
    float y = rect->anchoredPosition.y + (direction == Direction::Up ? step : -step);
    // Arrival depends on the side approached from: an Up panel starting at -50 with speed 100
    // crosses zero after half a second.
    bool arrived = direction == Direction::Up ? y >= 0 : y <= 0;
    if (!arrived) {
        rect->anchoredPosition = {0, y};
        return;
    }
    // Removes any overshoot of the last step.
    rect->anchoredPosition = {0, 0};
    moving = false;
    setEnabled(false);
}

}  // namespace game
