#include "sun/sun_management.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "input/input.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "resources/project_settings.h"
#include "resources/resources.h"
#include "session/game_session.h"
#include "session/pointer_world.h"
#include "sun/sun_drops.h"
#include "cards/sun_number.h"

namespace game {

namespace {
constexpr int kPrimaryButton = 0;
// Difficulty 4 gives 25 sun at the start of a level, 5 gives 50.
constexpr int kBonusFrom = 3, kBonusPerStep = 25;
}  // namespace

void SunManagement::describe(engine::TypeBuilder<SunManagement>& t) {
    t.field("skysunPrefab", &SunManagement::skysunPrefab)
        .field("createFunc", &SunManagement::createFunc)
        .field("minInterval", &SunManagement::minInterval)
        .field("maxInterval", &SunManagement::maxInterval)
        .field("posY", &SunManagement::posY)
        .method("createSun", &SunManagement::createSun)
        .method("ExSun", &SunManagement::ExSun);
}

void SunManagement::start() {
    if (gameSession(engine()).levelData.isDay) {
        createFunc = "createSun";
        invoke(createFunc, nextInterval());
    }
    invoke("ExSun", kBonusDelay);
}

void SunManagement::update() {
    if (engine().input().buttonDown(kPrimaryButton)) clickSun();
}

void SunManagement::createSun() {
    if (!seedBankUp()) return;  // a belt level hides the bank: no sky sun for the rest of the level
    // Nothing falls while the cards are chosen, or waiting there would buy any defence: the next
    // sun is planned again until the fight begins.
    if (inCardPhase()) return invoke(createFunc, nextInterval());
    float x = engine().random().range(leftEdge, rightEdge);
    engine().instantiate(skysunPrefab.path, {x, posY, 0}, {}, &gameObject());
    invoke(createFunc, nextInterval());
}

bool SunManagement::inCardPhase() { return gameSession(engine()).cardPhase; }

void SunManagement::ExSun() {
    if (!seedBankUp() || gameSession(engine()).difficulty <= kBonusFrom) return;
    if (SunNumber* counter = sunCounter(engine()))
        counter->addSun(gameSession(engine()).difficulty * kBonusPerStep - kBonusFrom * kBonusPerStep, false);
}

// A picked star keeps its collider (it still bursts on zombies on its way), so picked drops are
// passed over: a tap goes to a drop that can still be picked.
void SunManagement::clickSun() {
    int layer = engine().resources().project().layerIndex("Sun");
    if (layer < 0) return;
    engine::Vec3 p = pointerWorld(engine());
    std::vector<engine::Collider*> hits = engine().physics().overlapPoint({p.x, p.y}, layer);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        auto* sun = (*it)->getComponent<SunBase>();
        if (!sun || sun->pickState) continue;
        sun->bePickedUp();
        return;
    }
}

bool SunManagement::seedBankUp() const {
    engine::GameObject* bank = gameObject().scene().find("Seed Bank");
    return bank && bank->activeInHierarchy();
}

float SunManagement::nextInterval() { return engine().random().range(minInterval, maxInterval); }

}  // namespace game
