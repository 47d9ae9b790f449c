/*
 * Drives the enabled animators each frame and loads clips and controllers on demand. Animators
 * enter and leave live_ through add() and remove(), and advance() walks a copy of that list. The
 * two loaders work alike: look in the cache, read the JSON, parse it, log a failure and store the
 * outcome under its path.
 */
#include "anim/animation.h"

#include <algorithm>

#include "anim/animator.h"
#include "anim/clip.h"
#include "anim/controller.h"
#include "engine.h"
#include "io/log.h"
#include "resources/resources.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {}
AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::add(Animator& a) {
    // The position found serves both as the duplicate test and as the insertion point, so adding
    // twice changes nothing and the list stays sorted without a separate sort.
    auto it = std::lower_bound(live_.begin(), live_.end(), a.serial(), [](const auto& e, uint64_t s) { return e.first < s; });
    if (it != live_.end() && it->first == a.serial()) return;
    live_.insert(it, {a.serial(), Ref<Animator>(a)});
}

void AnimationSystem::remove(Animator& a) {
    auto it = std::lower_bound(live_.begin(), live_.end(), a.serial(), [](const auto& e, uint64_t s) { return e.first < s; });
    if (it != live_.end() && it->first == a.serial()) live_.erase(it);
}

void AnimationSystem::advance(float dt) {
    if (dt <= 0) return;
    snapshot_.clear();
    for (auto& entry : live_) snapshot_.push_back(entry.second);
    // An animator's events can enable or disable others, which changes live_ and would invalidate
    // iterators into it. Each reference is tested again just before use for the same reason.
    for (auto& ref : snapshot_)
        if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->advance(dt);
}

std::shared_ptr<const Clip> AnimationSystem::clip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::shared_ptr<const Clip> result;
    Resources& res = engine_.resources();
    if (auto json = res.loadJson(AssetKind::Clip, path)) {
        std::string file = res.locate(AssetKind::Clip, path).value_or(std::string(path)).string();
        std::string error;
        result = parseClip(*json, std::string(path), file, engine_.registry(), error);
        if (!result) log::error("animation: {}", error);
    } else {
        log::error("animation: clip \"{}\" could not be loaded", path);
    }
    // Null is stored like any other result; without that, a broken path would be read and logged
    // again on every request.
    clips_.emplace(std::string(path), result);
    return result;
}

std::shared_ptr<const Controller> AnimationSystem::controller(std::string_view path) {
    if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
    std::shared_ptr<const Controller> result;
    Resources& res = engine_.resources();
    if (auto json = res.loadJson(AssetKind::Controller, path)) {
        std::string file = res.locate(AssetKind::Controller, path).value_or(std::string(path)).string();
        std::string error;
        // Clips are fetched through clip(), so controllers that name the same clip path share one
        // parsed Clip.
        result = parseController(*json, std::string(path), file, [this](const std::string& p) { return clip(p); }, error);
        if (!result) log::error("animation: {}", error);
    } else {
        log::error("animation: controller \"{}\" could not be loaded", path);
    }
    controllers_.emplace(std::string(path), result);
    return result;
}

}  // namespace engine
