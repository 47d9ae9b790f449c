// Cameras: the enabled cameras of the running scene, in creation order. Cameras add themselves as
// they are enabled and leave as they are disabled.
#pragma once

#include <vector>

namespace engine {

class Camera;

class Cameras {
public:
    // The enabled camera tagged "MainCamera" (or else the first enabled one, in creation order), if any.
    Camera* main() const;
    void add(Camera& c);
    void remove(Camera& c);

private:
    std::vector<Camera*> enabled_;
};

}  // namespace engine
