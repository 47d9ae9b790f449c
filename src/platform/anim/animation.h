// AnimationSystem: advances every animator once per frame and holds the parsed clips and controllers.
// Guarantees: animators advance in creation order (by serial) over a snapshot taken when the pass
// starts, so one enabled during the pass starts next frame and one disabled during it is skipped;
// nothing advances or fires while the frame time is 0 (time scale 0); each clip and controller file
// is read and checked once per path, and a file that failed is reported once and stays failed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/object.h"

namespace engine {

class Engine;
class Animator;
struct Clip;
struct Controller;

class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Frame phase 7, with the scaled frame time.
    void advance(float dt);

    // Parsed, checked and cached by path; null when missing or malformed (logged with file and position).
    std::shared_ptr<const Clip> clip(std::string_view path);
    std::shared_ptr<const Controller> controller(std::string_view path);

    // Animators enabled on an active object (they add and remove themselves).
    void add(Animator& animator);
    void remove(Animator& animator);
    size_t animatorCount() const { return live_.size(); }

private:
    Engine& engine_;
    std::vector<std::pair<uint64_t, Ref<Animator>>> live_;  // sorted by serial
    std::vector<Ref<Animator>> snapshot_;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const Controller>, std::less<>> controllers_;
};

}  // namespace engine
