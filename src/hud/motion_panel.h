// MotionPanel: a panel that slides by its rectangle's anchored y at `moveSpeed` units per second
// until it rests at anchored (0, 0), then disables itself. Up panels start below their place
// (negative y), Down panels above it. startMove() starts the slide; ElseMove() turns it round first.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class MotionPanel : public engine::Component {
public:
    enum class Direction { Up = 0, Down = 1 };

    bool moving = false;
    float moveSpeed = 100;
    Direction direction = Direction::Up;

    static void describe(engine::TypeBuilder<MotionPanel>& t);
    void update() override;

    void startMove();
    void ElseMove();
};

}  // namespace game
