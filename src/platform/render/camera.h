// Camera: orthographic, looking along +z. (Filled in by the render service.)
#pragma once

#include "core/component.h"

namespace engine {
class Camera : public Component {
public:
    float orthographicSize = 3;  // half the view height in world units
};
}  // namespace engine
