#include "app/state_dump.h"

#include <cmath>

#include "core/registry.h"
#include "engine.h"
#include "tower/tower.h"
#include "zombies/shield1.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace app {

using engine::Json;

namespace {

// Time left rounded to the frame's thousandth, so dumps read cleanly.
double seconds(double s) { return std::round(s * 1000) / 1000; }

// What a player would ask of a zombie: its row, hit points and state; the armour it wears and
// holds with their hit points; and each effect running on it with the time it has left.
Json describeZombie(const game::Zombie& z) {
    Json out = {{"row", z.pos_row}, {"hitPoints", z.bloodVolume}, {"state", z.stateName()}};
    if (const engine::GameObject* o = z.shield1.get(); o && !o->destroyRequested())
        if (const auto* worn = o->getComponent<game::Shield1>())
            out["worn"] = {{"name", o->name()}, {"hitPoints", worn->bloodVolume}};
    if (const engine::GameObject* o = z.shield2.get(); o && !o->destroyRequested())
        if (const auto* held = o->getComponent<game::Shield2>())
            out["held"] = {{"name", o->name()}, {"hitPoints", held->bloodVolume}, {"lost", !held->alive}};
    const game::Zombie::EffectTimes t = z.effectTimes();
    Json effects = Json::object();
    if (t.poison) effects["poison"] = seconds(*t.poison);
    if (t.poisonTick) effects["poisonTick"] = seconds(*t.poisonTick);
    if (t.cold) effects["cold"] = seconds(*t.cold);
    if (!t.speedUps.empty()) {
        Json ups = Json::array();
        for (double s : t.speedUps) ups.push_back(seconds(s));
        effects["speedUp"] = std::move(ups);
    }
    if (t.sunPause) effects["sunPause"] = seconds(*t.sunPause);
    if (z.sunPause) effects["sunMark"] = true;
    if (!effects.empty()) out["effects"] = std::move(effects);
    return out;
}

// What the tower's player sees: the weapon shown, where the turret points (degrees, counterclockwise
// from straight ahead), the extra peas bought and the volley shots still to come.
Json describeTower(const game::Tower& t) {
    return {{"headNum", t.headNum},
            {"turretAngle", std::round(t.turretAngle() * 1000) / 1000},
            {"peaNum", t.peaNum},
            {"boomNum", t.boomNum}};
}

}  // namespace

engine::Json dumpState(engine::Engine& e) {
    Json objects = Json::array();
    e.scene().forEachObject([&](engine::GameObject& o) {
        if (!o.activeInHierarchy()) return;
        engine::Vec3 p = o.position();
        Json comps = Json::object();
        for (auto& c : o.components()) {
            std::string key = c->typeName();
            for (int n = 2; comps.contains(key); ++n) key = c->typeName() + "#" + std::to_string(n);
            Json fields = engine::writeFields(*c);
            if (!c->enabled()) fields["enabled"] = false;
            comps[key] = std::move(fields);
        }
        Json entry = {{"name", o.name()},
                      {"path", o.path()},
                      {"tag", o.tag()},
                      {"position", {p.x, p.y, p.z}},
                      {"components", std::move(comps)}};
        if (const auto* z = o.getComponent<game::Zombie>())
            entry["zombie"] = describeZombie(*z);
        if (const auto* t = o.getComponent<game::Tower>()) entry["tower"] = describeTower(*t);
        objects.push_back(std::move(entry));
    });
    return {{"time", e.time().time()},
            {"timeScale", e.time().timeScale()},
            {"frame", e.frame()},
            {"scene", e.sceneName()},
            {"objects", std::move(objects)}};
}

}  // namespace app
