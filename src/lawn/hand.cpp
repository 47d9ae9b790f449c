/*
 * Looks up the card preview and the two tool cursors once, then answers from those references what
 * the player is holding. find() has to run before the queries mean anything. Nothing about the
 * held state is cached: the queries test the live objects on each call, so switching an object off
 * is enough to empty the hand. The sound helpers are static and need no lookup.
 */
#include "lawn/hand.h"

#include "audio/audio_source.h"
#include "cards/plant_info.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/planting_management.h"
#include "lawn/tools.h"
#include "render/sprite.h"
#include "resources/resources.h"

namespace game {

namespace {

// Null in gives null out, so the result of a failed scene lookup can be passed straight in.
template <class T>
T* componentOn(engine::GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}

// Held: shown, and past the first frame in which it hides itself.
template <class T>
bool held(const engine::Ref<T>& ref) {
    T* c = ref.get();
    return c && c->isActiveAndEnabled() && c->started();
}

ToBePlanted* findPreview(engine::Scene& scene, engine::GameObject& asker) {
    PlantingManagement* pm = asker.getComponentInParent<PlantingManagement>();
    if (!pm) pm = componentOn<PlantingManagement>(scene.findIncludingInactive("Planting Management"));
    if (pm && pm->toBePlanted_Script) return pm->toBePlanted_Script.get();
    if (pm)
        if (auto* p = componentOn<ToBePlanted>(pm->gameObject().find("To Be Planted"))) return p;
    return componentOn<ToBePlanted>(scene.findIncludingInactive("To Be Planted"));
}

template <class Tool>
Tool* findTool(engine::Scene& scene, const char* name) {
    if (engine::GameObject* gm = scene.findIncludingInactive("Game Management"))
        if (auto* t = componentOn<Tool>(gm->find(name))) return t;
    return componentOn<Tool>(scene.findIncludingInactive(name));
}

}  // namespace

void Hand::find(engine::Engine& e, engine::GameObject& asker) {
    engine::Scene& scene = e.scene();
    preview_ = findPreview(scene, asker);
    shovel_ = findTool<Shovel>(scene, "SelectedShovel");
    scissors_ = findTool<Scissor>(scene, "SelectedScissor");
}

bool Hand::holdsCard() const { return held(preview_); }
bool Hand::holdsShovel() const { return held(shovel_); }
bool Hand::holdsScissors() const { return held(scissors_); }

const PlantInfo& Hand::card() const {
    // card() returns a reference, so the empty record must outlive the call; one static instance
    // serves every hand.
    static const PlantInfo kNoCard;
    return holdsCard() ? preview_->plantInfo : kNoCard;
}

engine::Sprite* Hand::previewSprite() const {
    ToBePlanted* p = preview_.get();
    return p ? p->getComponent<engine::Sprite>() : nullptr;
}

void Hand::dropCard() {
    // An inactive preview fails held(), so this alone makes holdsCard() false.
    if (ToBePlanted* p = preview_.get()) p->gameObject().setActive(false);
}

void Hand::playPlantSound(engine::AudioSource* source) {
    if (source) source->playOneShot(engine::SoundPath{kPlantSound});
}

void Hand::playDeathSound(engine::AudioSource* source, const std::string& reason) {
    if (!source || reason.empty()) return;
    engine::SoundPath sound{deathSound(reason)};
    // A reason without a clip stays silent: the word "x" plays only if "Sounds/Plants/x" exists.
    if (source->engine().resources().exists(engine::AssetKind::Sound, sound.path)) source->playOneShot(sound);
}

}  // namespace game
