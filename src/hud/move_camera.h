// moveCamera: pans the camera along x while enabled — right to rPosition for the card phase, left to
// the fixed stop 0.95 for the fight — at 4 units per second, then clears its flag and disables itself.
// y and z never change. It pans the camera it belongs to: the Camera on its own object, or on the
// nearest parent, so that an alias child of the camera pans the same camera.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class moveCamera : public engine::Component {
public:
    static constexpr float kSpeed = 4;
    static constexpr float kLeftStop = 0.95f;

    bool moveleft = false;
    bool moveright = false;
    float lPosition = 0.95f;  // not read: the left stop is kLeftStop
    float rPosition = 2.35f;  // the right stop

    static void describe(engine::TypeBuilder<moveCamera>& t);
    void update() override;

private:
    engine::GameObject& cameraObject() const;
};

}  // namespace game
