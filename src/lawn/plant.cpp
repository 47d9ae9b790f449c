/*
 * Keeps a plant's hit points and passes head actions on to the right socket. The cell calls
 * initialize() for layer and row, and start() then fixes the maximum hit points and switches ips
 * to the session's list. Calls with a quarter index go through socket(), filledSocket() or
 * freeSocketFor(), which return null when nothing fits, so such calls simply have no effect.
 * Damage runs through beAttacked() into die(), which informs the cell before destroying the
 * object.
 */
#include "lawn/plant.h"

#include "audio/audio_source.h"
#include "core/registry.h"
#include "engine.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "lawn/plant_grid.h"
#include "lawn/planting_management.h"
#include "render/sprite.h"
#include "session/game_session.h"

namespace game {

void Plant::describe(engine::TypeBuilder<Plant>& t) {
    t.field("heads", &Plant::heads)
        .field("row", &Plant::row)
        .field("bloodVolume", &Plant::bloodVolume)
        .field("bloodVolumeMax", &Plant::bloodVolumeMax)
        .method("highLight", &Plant::highLight)
        .method("enterLight", &Plant::enterLight)
        .method("exitLight", &Plant::exitLight)
        .method("recover", &Plant::recover)
        .method("headDie", &Plant::headDie)
        .method("die", &Plant::dieNamed)
        .method("MouseDown", &Plant::MouseDown);
}

void Plant::awake() {
    audioSource = getComponent<engine::AudioSource>();
    spriteRenderers = gatherHighlightSprites(gameObject());
}

void Plant::start() {
    // The value at the first frame becomes the ceiling for recover().
    bloodVolumeMax = bloodVolume;
    ips = &gameSession(engine()).ips;
}

int Plant::beAttacked(const Hit& hit) {
    bloodVolume -= hit.points(bloodVolumeMax);
    highLight();
    if (bloodVolume > 0) return bloodVolume;
    die(reasonOf(hit.kind));
    return bloodVolume;
}

std::string Plant::beCut() {
    // Goes through the virtual beAttacked(), so the cut flashes and kills like any other hit and
    // an override sees it too.
    beAttacked(Hit::cut(kCutDamage));
    return "";
}

void Plant::recover(int blood) {
    if (bloodVolume >= bloodVolumeMax) return;
    engine().instantiate("Prefabs/Effects/Recover", gameObject().position(), {}, &gameObject());
    // Healing stops at the maximum: 280 of 300 plus 50 gives 300. A plant already full has
    // returned above, without the effect.
    bloodVolume = bloodVolume + blood > bloodVolumeMax ? bloodVolumeMax : bloodVolume + blood;
}

void Plant::headLight(int i) {
    if (HeadGrid* s = filledSocket(i)) s->head()->enterLight();
}

void Plant::headEixtLight(int i) {
    if (HeadGrid* s = filledSocket(i)) s->head()->exitLight();
}

void Plant::wantLight(int i) {
    // Lights the whole root, not a head, as a sign that this quarter can still take one.
    if (HeadGrid* s = socket(i); s && !s->havePlanted) enterLight();
}

void Plant::purLight(int i, const std::string& name) {
    if (HeadGrid* s = filledSocket(i); s && s->nowHead->name() == name) s->head()->enterLight();
}

void Plant::purEixtLight(int i) {
    if (HeadGrid* s = filledSocket(i)) s->head()->exitLight();
}

void Plant::plantHead(int i, const std::string& name) {
    if (HeadGrid* s = freeSocketFor(i)) s->plant(name, true, row);
}

void Plant::plantHead(int i, bool /*plant*/, const std::string& name) {
    if (HeadGrid* s = freeSocketFor(i)) s->plant(name, false, row);
}

void Plant::plantPerHead(int i, const std::string& name) {
    HeadGrid* s = filledSocket(i);
    // A head named "A" accepts only the card "A1". Once upgraded it is called "A11", so the same
    // card does not match again.
    if (!s || s->nowHead->name() + "1" != name) return;
    // The old head must die first: its death clears havePlanted, which creating the new head sets
    // again. In the other order head() would already be the new one.
    s->head()->die(DeathReason::Shovel);
    s->plant(name, std::string("1"));
}

void Plant::headDie(int i) {
    if (HeadGrid* s = filledSocket(i)) s->head()->die(DeathReason::Shovel);
}

void Plant::initialize(PlantGrid* grid, const std::string& sortingLayer, int /*sortingOrder*/) {
    for (auto& ref : spriteRenderers)
        if (engine::Sprite* s = ref.get()) s->sortingLayer = sortingLayer;
    myGrid = grid;
    row = grid ? grid->row : 0;
}

void Plant::die(DeathReason reason) {
    if (gameObject().destroyRequested()) return;
    // Runs once per plant, while the cell has not yet been told and the sockets can still be
    // reached.
    beforeDie();
    if (PlantGrid* g = myGrid.get()) g->plantDie(std::string(word(reason)));
    gameObject().scene().destroy(&gameObject());
}

void Plant::dieNamed(const std::string& reason) { die(namedReason(reason, gameObject())); }

void Plant::highLight() { flashSprites(spriteRenderers); }
void Plant::enterLight() { lightSprites(spriteRenderers, 1.5f); }
void Plant::exitLight() { lightSprites(spriteRenderers, 1.0f); }

HeadGrid* Plant::socket(int i) const {
    if (i < 0 || i >= static_cast<int>(heads.size())) return nullptr;
    return heads[static_cast<size_t>(i)].get();
}

HeadGrid* Plant::filledSocket(int i) const {
    HeadGrid* s = socket(i);
    // havePlanted turns false as soon as a head dies, even if its object still exists. Testing
    // both lets callers use head() and nowHead without further checks.
    return s && s->havePlanted && s->head() ? s : nullptr;
}

PlantGrid* Plant::grid() const { return myGrid.get(); }

HeadGrid* Plant::freeSocketFor(int i) const {
    // With socket 2 asked for but taken, and 0 taken as well, socket 1 is chosen. Lists shorter
    // than four are fine, since socket() returns null past the end.
    if (HeadGrid* s = socket(i); s && !s->havePlanted) return s;
    for (int k = 0; k < 4; ++k)
        if (HeadGrid* s = socket(k); s && !s->havePlanted) return s;
    return nullptr;
}

// Replaces the base version, which moves only the highlight sprites and ignores the order. Here
// the cell's order is added to each tagged part's own, keeping the parts' relative order, so it
// should run once per plant.
void MultiImagePlant::initialize(PlantGrid* grid, const std::string& sortingLayer, int sortingOrder) {
    myGrid = grid;
    row = grid ? grid->row : 0;
    for (engine::Sprite* s : gameObject().getComponentsInChildren<engine::Sprite>(true)) {
        if (!s->gameObject().compareTag("Plant")) continue;
        s->sortingLayer = sortingLayer;
        s->sortingOrder += sortingOrder;
    }
}

}  // namespace game
