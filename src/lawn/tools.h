// The two tool cursors carried by the pointer: the shovel (removes a root) and the scissors (cut one
// head). Picked from their buttons in the interface, whose pictures hide while the tool is in hand,
// and dropped by the next press of the left button anywhere, after the cells have seen that press.
#pragma once

#include "core/component.h"
#include "core/math.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Shovel : public engine::Component {
public:
    engine::Ref<engine::GameObject> shovelUI;  // the shovel button's picture

    static void describe(engine::TypeBuilder<Shovel>& t);

    void start() override;
    void update() override;
    void clickShovel();

private:
    engine::Vec3 mouseWorldPos;
};

class Scissor : public engine::Component {
public:
    engine::Ref<engine::GameObject> scissorUI;  // the scissors button's picture

    static void describe(engine::TypeBuilder<Scissor>& t);

    void start() override;
    void update() override;
    void clickScissor();

private:
    engine::Vec3 mouseWorldPos;
};

}  // namespace game
