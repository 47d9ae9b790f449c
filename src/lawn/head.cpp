/*
 * Carries a grafted head from its set-up in a socket through damage to its death. awake() gathers
 * the sprites that initialize() moves to the socket's layer, and start() then reads the root
 * through the socket, so the socket must be set before the first frame. Damage flows from
 * beAttacked() to die(), which tells the socket before the object goes.
 */
#include "lawn/head.h"

#include "audio/audio_source.h"
#include "core/registry.h"
#include "engine.h"
#include "lawn/head_grid.h"
#include "render/sprite.h"

namespace game {

void Head::describe(engine::TypeBuilder<Head>& t) {
    t.field("bloodVolume", &Head::bloodVolume)
        .field("row", &Head::row)
        .field("root", &Head::root)
        .method("everyAlarm", &Head::everyAlarm)
        .method("alarm", &Head::alarm)
        .method("Ealarm", &Head::Ealarm)
        .method("highLight", &Head::highLight)
        .method("enterLight", &Head::enterLight)
        .method("exitLight", &Head::exitLight)
        .method("die", &Head::dieNamed);
}

void Head::awake() {
    audioSource = getComponent<engine::AudioSource>();
    spriteRenderers = gatherHighlightSprites(gameObject());
}

void Head::start() {
    if (HeadGrid* g = myGrid.get()) root = g->myRoot;
    // Whatever bloodVolume holds at the first frame becomes the maximum that hit.points() is
    // given.
    bloodVolumeMax = bloodVolume;
}

int Head::beAttacked(const Hit& hit) {
    bloodVolume -= hit.points(bloodVolumeMax);
    highLight();
    if (bloodVolume > 0) return bloodVolume;
    die(reasonOf(hit.kind));
    return bloodVolume;
}

void Head::initialize(HeadGrid* grid, const std::string& sortingLayer, int /*sortingOrder*/, int r) {
    for (auto& ref : spriteRenderers)
        if (engine::Sprite* s = ref.get()) s->sortingLayer = sortingLayer;
    myGrid = grid;
    Deviation d = grid ? grid->state : Deviation::Normal;
    // A turned socket shifts the row by one: for a root in row 2, Left gives 3 and Right gives 1.
    // No socket counts as Normal.
    row = d == Deviation::Left ? r + 1 : d == Deviation::Right ? r - 1 : r;
}

void Head::die(DeathReason reason) {
    // Several fatal hits can land before the object is gone; only the first reaches the socket.
    if (gameObject().destroyRequested()) return;
    if (HeadGrid* g = myGrid.get()) g->plantDie(std::string(word(reason)));
    gameObject().scene().destroy(&gameObject());
}

void Head::dieNamed(const std::string& reason) { die(namedReason(reason, gameObject())); }

void Head::highLight() { flashSprites(spriteRenderers); }
void Head::enterLight() { lightSprites(spriteRenderers, 1.5f); }
void Head::exitLight() { lightSprites(spriteRenderers, 1.0f); }

}  // namespace game
