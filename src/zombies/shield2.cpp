/*
 * Wears down armour held in front of a zombie and removes it once its hit points run out.
 * beAttacked() lowers the hit points, flashes the parts and calls drop(), which has to get past
 * loseOnce() before it has any effect; an override of drop() needs that same gate to keep the loss
 * single. start() fills the sprite list that highLight() and SunPause() walk, so before it they
 * have no parts to change. The helpers look the zombie up through myZombie on every call and
 * return null when it is gone.
 */
#include "zombies/shield2.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "physics/collider.h"
#include "render/sprite.h"
#include "zombies/zombie.h"

namespace game {

namespace {
constexpr engine::Color kSunTint{1, 1, 0, 1};
}  // namespace

void Shield2::describe(engine::TypeBuilder<Shield2>& t) {
    t.field("myZombie", &Shield2::myZombie)
        .field("pos_row", &Shield2::pos_row)
        .field("audioOfBeingAttacked", &Shield2::audioOfBeingAttacked)
        .field("audioIndex", &Shield2::audioIndex)
        .field("bloodVolume", &Shield2::bloodVolume)
        .field("bloodVolumeMax", &Shield2::bloodVolumeMax)
        .field("alive", &Shield2::alive)
        .field("sunPause", &Shield2::sunPause)
        .method("playAudioOfBeingAttacked", &Shield2::playAudioOfBeingAttacked)
        .method("drop", &Shield2::drop)
        .method("highLight", &Shield2::highLight)
        .method("SunPause", &Shield2::SunPause);
}

void Shield2::awake() {
    myAnimator = getComponent<engine::Animator>();
    audioSource = getComponent<engine::AudioSource>();
}

void Shield2::start() {
    // The zombie was given its row (and layered these parts) before anyone's first frame.
    if (engine::GameObject* z = myZombie.get())
        if (auto* zombie = z->getComponent<Zombie>()) pos_row = zombie->pos_row;
    spriteRenderers = gatherHighlightSprites(gameObject());
}

void Shield2::beAttacked(const Hit& hit) {
    bloodVolume -= hit.amount;
    highLight();
    // Hit points may end below zero and stay there: 10 less a hit of 25 leaves -15. A kind that
    // stays attached can be hit again after that, so the sign alone cannot tell a new loss from an
    // old one.
    if (bloodVolume <= 0 && alive) drop();
}

void Shield2::playAudioOfBeingAttacked() {
    if (engine::AudioSource* s = audioSource.get())
        s->playOneShot(engine::SoundPath(audioOfBeingAttacked + std::to_string(audioIndex)));
    audioIndex = audioIndex == 1 ? 2 : 1;
}

void Shield2::drop() {
    if (!loseOnce()) return;
    // The sun appears at this object's position, so it is created before the object's removal is
    // requested.
    if (sunPause) dropFlowerSun();
    gameObject().scene().destroy(&gameObject());
}

bool Shield2::loseOnce() {
    if (!alive) return false;
    alive = false;
    return true;
}

Zombie* Shield2::zombie() const {
    engine::GameObject* o = myZombie.get();
    return o ? o->getComponent<Zombie>() : nullptr;
}

engine::Animator* Shield2::zombieAnimator() const {
    engine::GameObject* o = myZombie.get();
    return o ? o->getComponent<engine::Animator>() : nullptr;
}

engine::Sprite* Shield2::ownSprite() const {
    if (auto* s = getComponent<engine::Sprite>()) return s;
    auto all = gameObject().getComponentsInChildren<engine::Sprite>(true);
    return all.empty() ? nullptr : all.front();
}

void Shield2::disableOwnCollider() {
    if (auto* c = getComponent<engine::Collider>()) c->setEnabled(false);
}

void Shield2::dropFlowerSun() {
    engine::GameObject* parent = gameObject().scene().find("Sun Management");
    engine().instantiate("Prefabs/Sun/FlowerSun", gameObject().position(), {}, parent);
}

void Shield2::highLight() { flashSprites(spriteRenderers); }

void Shield2::SunPause() {
    // The flag is set even if no parts have been gathered yet, because drop() reads only the flag
    // and not the tint.
    sunPause = true;
    for (auto& ref : spriteRenderers)
        if (engine::Sprite* s = ref.get()) s->color = kSunTint;
}

}  // namespace game
