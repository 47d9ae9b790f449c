// The two tool cursors carried by the pointer: the shovel (removes a root) and the scissors (cut one
// head). Picked from their buttons in the interface, whose pictures hide while the tool is in hand,
// and dropped by the next press of the left button anywhere, after the cells have seen that press.
// Guarantees: the press of the click that picked a tool (or a card) up never drops it, also when
// that press and its release arrive in one frame.
#pragma once

#include <cstdint>

#include "core/component.h"
#include "core/math.h"

namespace engine {
class Engine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// When a tool or card was picked up, so that the press of the picking click is not taken for the
// next press, which drops it.
class PickUpFrame {
public:
    void mark(engine::Engine& engine);
    // The left button went down this frame, and not as part of the pick-up.
    bool dropPressed(engine::Engine& engine) const;

private:
    uint64_t frame_ = UINT64_MAX;
};

class Shovel : public engine::Component {
public:
    engine::Ref<engine::GameObject> shovelUI;  // the shovel button's picture

    static void describe(engine::TypeBuilder<Shovel>& t);

    void start() override;
    void update() override;
    void clickShovel();

private:
    engine::Vec3 mouseWorldPos;
    PickUpFrame pickedUp;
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
    PickUpFrame pickedUp;
};

}  // namespace game
