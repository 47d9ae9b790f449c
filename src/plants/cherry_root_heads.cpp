#include "plants/cherry_root_heads.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "io/log.h"
#include "plants/cherry_bomb.h"
#include "plants/potato_mine.h"
#include "plants/sensor_blasts.h"
#include "projectiles/potato_bullet.h"

namespace game {

namespace {

// Straight ahead first, then round anticlockwise, an eighth of a turn at a time.
constexpr float kRing[] = {4, 0, 2.8f, 2.8f, 0, 4, -2.8f, 2.8f, -4, 0, -2.8f, -2.8f, 0, -4, 2.8f, -2.8f};

}  // namespace

// ---- SFHead_CherryBombRoot ----

void SFHead_CherryBombRoot::die(DeathReason reason) {
    if (gameObject().destroyRequested()) return;
    engine::GameObject* light = engine().instantiate(kSunLight, gameObject().position(), {}, nullptr);
    if (auto* zone = light ? light->getComponent<SunDetection>() : nullptr) zone->row = row;
    else engine::log::error("plants: no sun light \"{}\" to flash", kSunLight);
    takeRoot(*this);
    Head::die(reason);
}

// ---- PotatoHead_CherryBombRoot ----

void PotatoHead_CherryBombRoot::describe(engine::TypeBuilder<PotatoHead_CherryBombRoot>& t) {
    t.field("potatoBullet", &PotatoHead_CherryBombRoot::potatoBullet);
}

void PotatoHead_CherryBombRoot::start() {
    Head::start();
    numbers.assign(std::begin(kRing), std::end(kRing));
}

void PotatoHead_CherryBombRoot::die(DeathReason reason) {
    if (gameObject().destroyRequested()) return;
    const engine::Vec3 p = gameObject().position();
    if (engine::GameObject* blast = potatoExplosion(engine(), {p.x, p.y - kExplosionDrop, p.z}, row)) {
        // Enlarged before the next physics step, so its first contacts already meet the larger box
        // (switching it off and on for that would stop its sound).
        const engine::Vec3 s = blast->localScale();
        blast->setLocalScale({s.x * kExplosionScale, s.y * kExplosionScale, s.z * kExplosionScale});
    }
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        engine::GameObject* o = engine().instantiate(potatoBullet.path, p, {}, nullptr);
        auto* lump = o ? o->getComponent<PotatoBullet>() : nullptr;
        if (!lump) {
            engine::log::error("plants: \"{}\" is no potato lump template", potatoBullet.path);
            break;
        }
        lump->initialize(row, numbers[i], numbers[i + 1]);
    }
    takeRoot(*this);
    Head::die(reason);
}

}  // namespace game
