// MotionSelectCard: slides the card selection panel. Up, it rises at `moveSpeed` to its upper stop
// `rPosition` and stops; down, it sinks to its lower stop `destination`, where the fight begins
// (awakeAll() on "Game Management") and the panel destroys itself. The anchored x is held at
// `oriPostion.x` throughout. The panel is moved through its own RectTransform.
// Guarantees: a stop is reached exactly (never overshot); the lower stop begins the fight once, since
// the component disables itself there and the panel goes with it.
#pragma once

#include "core/component.h"
#include "core/math.h"
#include "core/object.h"

namespace engine {
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

enum class Direction1 { Up = 0, Down = 1 };

class MotionSelectCard : public engine::Component {
public:
    bool moving = false;
    float moveSpeed = 450;              // anchored units per second
    float destination = -375;           // lower stop
    engine::Vec2 oriPostion{220, 0};    // the anchored x kept while sliding
    float rPosition = 226;              // upper stop
    Direction1 direction = Direction1::Up;
    engine::Ref<engine::RectTransform> rect;  // the panel's own rectangle

    static void describe(engine::TypeBuilder<MotionSelectCard>& t);

    void awake() override;
    void update() override;

    // Starts the slide in the current direction.
    void startMove();
    // Reverses the direction and starts the slide (the confirm button).
    void ElseMove();

private:
    void reachLowerStop();
};

}  // namespace game
