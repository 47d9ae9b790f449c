// Camera: orthographic, looking along +z from its object's position. The view is 16:9; the pointer
// and the screen are in view pixels (Input::kViewWidth × kViewHeight), (0, 0) at the top left.
#pragma once

#include "core/component.h"
#include "core/math.h"

namespace engine {

template <class T> class TypeBuilder;

class Camera : public Component {
public:
    float orthographicSize = 3;  // half the view height in world units
    Color background{0, 0, 0, 1};

    static void describe(TypeBuilder<Camera>& t);

    void onEnable() override;
    void onDisable() override;

    float aspect() const;
    float worldHeight() const { return orthographicSize * 2; }
    float worldWidth() const { return worldHeight() * aspect(); }
    Vec3 screenToWorld(Vec2 screen) const;  // at depth z = 0
    Vec2 worldToScreen(Vec3 world) const;
};

}  // namespace engine
