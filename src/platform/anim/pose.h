// Writing a clip's tracks onto the objects below an animator.
// Guarantees: a track's target (the object at its path, found whether active or not, and for sprite,
// colour, material and enabled tracks the component on it) is looked up once and again only after it
// has been destroyed; a missing target is reported once and that track is skipped.
#pragma once

#include <vector>

#include "core/math.h"
#include "core/object.h"

namespace engine {

struct Clip;
class Component;
class GameObject;

struct TrackTarget {
    Ref<GameObject> object;
    Ref<Component> component;
    bool reported = false;  // the missing target has been logged
    bool found = false;     // the target was there once: a part removed since then is skipped quietly
    size_t key = 0;         // the track's key found last (a hint for the next search)
    // A rotation track's last turn: the angle, the rotation it was applied to and what that gave.
    bool turned = false;
    float degrees = 0;
    Quat turnedFrom, turnedTo;
};

// Writes every track's value at clip time t; `targets` is this animator's cache for the clip.
void applyPose(const Clip& clip, float t, GameObject& root, std::vector<TrackTarget>& targets);

}  // namespace engine
