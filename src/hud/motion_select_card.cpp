/*
 * Moves the selection panel between two stops and turns its arrival at the lower one into the
 * start of the fight. Each frame steps the anchored y in the current direction and clamps it at
 * that direction's stop. The upper stop merely ends the slide, while the lower one also raises an
 * event and then destroys the panel.
 */
#include "hud/motion_select_card.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "session/game_session.h"
#include "ui/rect_transform.h"

namespace game {

void MotionSelectCard::describe(engine::TypeBuilder<MotionSelectCard>& t) {
    t.field("moving", &MotionSelectCard::moving)
        .field("moveSpeed", &MotionSelectCard::moveSpeed)
        .field("destination", &MotionSelectCard::destination)
        .field("oriPostion", &MotionSelectCard::oriPostion)
        .field("rPosition", &MotionSelectCard::rPosition)
        .field("direction", &MotionSelectCard::direction)
        .field("rect", &MotionSelectCard::rect)
        .method("startMove", &MotionSelectCard::startMove)
        .method("ElseMove", &MotionSelectCard::ElseMove);
}

void MotionSelectCard::awake() {
    // A rectangle already assigned is kept; otherwise the object's own is used.
    if (!rect) rect = engine::Ref<engine::RectTransform>(getComponent<engine::RectTransform>());
}

void MotionSelectCard::startMove() {
    setEnabled(true);
    moving = true;
}

void MotionSelectCard::ElseMove() {
    // Called in mid-slide, this turns the panel back from where it is, as the position is not
    // reset.
    direction = direction == Direction1::Up ? Direction1::Down : Direction1::Up;
    startMove();
}

void MotionSelectCard::update() {
    if (!moving) return;
    engine::RectTransform* r = rect.get();
    if (!r) {
        // Cleared so that the error is logged once per start and not every frame.
        moving = false;
        return engine::log::error("MotionSelectCard: the panel has no rectangle to slide");
    }
    // At the default speed of 450, the whole way from -375 to 226 is 601 units, about 1.34
    // seconds.
    float step = moveSpeed * engine().time().deltaTime();
    float y = r->anchoredPosition.y;
    if (direction == Direction1::Up) {
        y += step;
        if (y < rPosition) {
            r->anchoredPosition = {oriPostion.x, y};
        } else {
            r->anchoredPosition = {oriPostion.x, rPosition};
            moving = false;
            setEnabled(false);
        }
    } else {
        y -= step;
        if (y > destination) {
            r->anchoredPosition = {oriPostion.x, y};
        } else {
            r->anchoredPosition = {oriPostion.x, destination};
            moving = false;
            setEnabled(false);
            // Comes last, once the slide's state is settled, because it asks for this object's
            // destruction.
            reachLowerStop();
        }
    }
}

void MotionSelectCard::reachLowerStop() {
    engine::Scene& scene = gameObject().scene();
    if (gameSession(engine()).events.raise(SelectionPanelAway{}) == 0)
        engine::log::error("MotionSelectCard: no \"Game Management\" to begin the fight");
    // Follows the event, so listeners are told while the panel has not yet been handed over for
    // destruction.
    scene.destroy(&gameObject());
}

}  // namespace game
