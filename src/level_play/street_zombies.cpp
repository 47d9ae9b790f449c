#include "level_play/street_zombies.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "hud/move_camera.h"
#include "io/log.h"
#include "render/camera.h"
#include "render/sprite.h"
#include "resources/resources.h"
#include "session/game_session.h"
#include "time/random.h"
#include "waves/time_node.h"
#include "waves/zombie_management.h"
#include "zombies/zombie.h"

namespace game {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kSlotJitter = 0.15f;  // of a slot's width, either way
constexpr float kRankDepth = 0.25f;   // of the area's depth: how far a rank's feet wander from its edge

// The kinds the schedule sends, each once, in the order it first sends them.
std::vector<std::string> scheduledKinds(const TimeNodes& schedule) {
    std::vector<std::string> kinds;
    for (const TimeNode& n : schedule.info)
        if (n.number > 0 && !n.zombie.empty() && std::find(kinds.begin(), kinds.end(), n.zombie) == kinds.end())
            kinds.push_back(n.zombie);
    return kinds;
}

// The object tree keeping only its sprites: every other component, and any tag or physics layer, left
// out. A nested template could bring behaviour of its own, so such an object is left out whole.
engine::Json picturesOnly(const engine::Json& object) {
    engine::Json out = object;
    out.erase("tag");
    out.erase("layer");
    if (auto it = out.find("components"); it != out.end() && it->is_array()) {
        engine::Json kept = engine::Json::array();
        for (const engine::Json& c : *it)
            if (c.is_object() && c.value("type", "") == "Sprite") kept.push_back(c);
        *it = std::move(kept);
    }
    if (auto it = out.find("children"); it != out.end() && it->is_array()) {
        engine::Json kept = engine::Json::array();
        for (const engine::Json& child : *it)
            if (child.is_object() && !child.contains("template")) kept.push_back(picturesOnly(child));
        *it = std::move(kept);
    }
    return out;
}

}  // namespace

void StreetZombies::describe(engine::TypeBuilder<StreetZombies>& t) {
    t.field("areaMin", &StreetZombies::areaMin)
        .field("areaMax", &StreetZombies::areaMax)
        .field("most", &StreetZombies::most)
        .field("swayDegrees", &StreetZombies::swayDegrees)
        .field("swayPeriod", &StreetZombies::swayPeriod)
        .field("shown", &StreetZombies::shown);
}

bool StreetZombies::cameraPanning(bool right) const {
    engine::Camera* camera = engine().mainCamera();
    if (!camera) return false;
    for (const moveCamera* pan : camera->gameObject().getComponentsInChildren<moveCamera>(true))
        if (pan->enabled() && (right ? pan->moveright : pan->moveleft)) return true;
    return false;
}

void StreetZombies::start() {
    if (cameraPanning(true)) return build();
    left_ = true;
    setEnabled(false);
}

void StreetZombies::update() {
    if (left_) return;
    if (cameraPanning(false) || !gameSession(engine()).cardPhase) return leave();
    const float t = static_cast<float>(engine().time().time()) / std::max(swayPeriod, 0.1f);
    const auto& standing = gameObject().children();
    for (size_t i = 0; i < standing.size() && i < phases_.size(); ++i)
        standing[i]->setLocalRotation(engine::Quat::euler(0, 0, swayDegrees * std::sin(kTwoPi * (t + phases_[i]))));
}

void StreetZombies::build() {
    engine::GameObject* o = gameObject().scene().find("Zombie Management");
    auto* waves = o ? o->getComponent<ZombieManagement>() : nullptr;
    if (!waves) return engine::log::warn("StreetZombies: no wave controller; no zombie waits on the street");
    const int level = gameSession(engine()).levelData.level;
    std::vector<std::string> ignored;  // the wave controller reports the schedule's problems
    std::vector<std::string> kinds;
    for (const std::string& k : scheduledKinds(loadTimeNodes(engine().resources(), level, ignored)))
        if (waves->templateFor(k)) kinds.push_back(k);
    if (kinds.empty()) return;

    engine::Random rng(engine().random().seed() * 1000003u + static_cast<uint64_t>(level) + 1);
    std::vector<std::string> picks;
    for (const std::string& k : kinds)
        if (static_cast<int>(picks.size()) < most) picks.push_back(k);
    const size_t ones = picks.size();
    for (size_t i = 0; i < ones; ++i)
        if (rng.range(0, 2) == 1 && static_cast<int>(picks.size()) < most) picks.push_back(picks[i]);
    for (size_t i = picks.size(); i > 1; --i) std::swap(picks[i - 1], picks[static_cast<size_t>(rng.range(0, static_cast<int>(i)))]);

    // One slot of the area's width each, left to right, by turns at the back and at the front of the
    // area, so that neighbours stand one behind the other and every hat shows.
    const size_t n = picks.size();
    const float slot = (areaMax.x - areaMin.x) / static_cast<float>(n);
    const float wander = (areaMax.y - areaMin.y) * kRankDepth;
    std::vector<engine::Vec3> at(n);
    for (size_t i = 0; i < n; ++i) {
        float x = areaMin.x + slot * (static_cast<float>(i) + 0.5f + rng.range(-kSlotJitter, kSlotJitter));
        float y = i % 2 == 0 ? areaMax.y - rng.range(0.0f, wander) : areaMin.y + rng.range(0.0f, wander);
        at[i] = {x, y, 0};
    }
    // Nearer (lower) ones draw over farther ones: the band of each by depth, farthest first.
    std::vector<size_t> byDepth(n);
    std::iota(byDepth.begin(), byDepth.end(), size_t{0});
    std::stable_sort(byDepth.begin(), byDepth.end(), [&](size_t a, size_t b) { return at[a].y > at[b].y; });
    std::vector<int> band(n);
    for (size_t rank = 0; rank < n; ++rank) band[byDepth[rank]] = static_cast<int>(rank);

    for (size_t i = 0; i < n; ++i) {
        auto full = waves->templateFor(picks[i]);
        engine::Template still{full->path, full->name, picturesOnly(full->root)};
        engine::GameObject* z = engine().instantiate(still, at[i], {}, &gameObject());
        if (!z) continue;
        z->setName(picks[i]);
        for (engine::Sprite* s : z->getComponentsInChildren<engine::Sprite>(true)) {
            s->sortingLayer = kSortingLayer;
            s->sortingOrder += band[i] * Zombie::kBandOrders;
        }
        shown.push_back(picks[i]);
        phases_.push_back(rng.value());
    }
}

void StreetZombies::leave() {
    left_ = true;
    for (engine::GameObject* z : gameObject().children()) gameObject().scene().destroy(z);
    shown.clear();
    phases_.clear();
    setEnabled(false);
}

}  // namespace game
