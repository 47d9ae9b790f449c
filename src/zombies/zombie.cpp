/*
 * Carries a zombie from placement to removal: set-up, draw order, contact with plants, damage and
 * death. setPosRow() fills the sprite list that highLight() and the tints in zombie_effects.cpp
 * work on, so before it they reach no parts. Trigger contacts switch the animator between Walk and
 * Attack and remember the plant that attack() bites. Ordinary hits go through beAttacked() to
 * die(), which leaves the body in the scene for its death clip until disappear(); crushing and
 * blasts lower the hit points directly and, when fatal, request the object's removal themselves.
 */
#include "zombies/zombie.h"

#include <algorithm>

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "render/particle_system.h"
#include "render/sprite.h"
#include "session/difficulty.h"
#include "session/game_session.h"
#include "zombies/contact.h"
#include "zombies/shield1.h"

namespace game {

namespace {

// setPosRow() picks the flashing parts by this material name. zombie_effects.cpp holds the same
// literal for the head tints, so the two have to change together.
constexpr const char* kHighlightMaterial = "Brightness (Instance)";
// 20000 / 20 - 1 = 999 bands, numbered 0 to 998. Band 998 begins at order 19960, so a part with
// its own order 5 draws at 19965.
constexpr int kBands = Zombie::kOrderLimit / Zombie::kBandOrders - 1;  // the last band's parts stay below the limit

// The difficulty set by the menu, 1 to 5.
int levelVolume(engine::Engine& e) { return std::clamp(gameSession(e).difficulty, Difficulty::kMin, Difficulty::kMax); }

std::string rowLayer(int row) { return "Zombie-" + std::to_string(row); }

// The parts of the zombie switched on themselves (children become active after the creation hooks).
void gatherDefaultSprites(engine::GameObject& o, std::vector<engine::Sprite*>& out) {
    // An object that is switched off is skipped with everything under it, which is why setPosRow()
    // collects the Drops in a pass of their own.
    if (!o.activeSelf()) return;
    for (engine::Sprite* s : o.getComponents<engine::Sprite>())
        if (s->sortingLayer == "Default") out.push_back(s);
    for (engine::GameObject* child : o.children()) gatherDefaultSprites(*child, out);
}

}  // namespace

void Zombie::describe(engine::TypeBuilder<Zombie>& t) {
    t.field("speed", &Zombie::speed)
        .field("oriSpeed", &Zombie::oriSpeed)
        .field("eatOffset", &Zombie::eatOffset)
        .field("pos_row", &Zombie::pos_row)
        .field("bloodVolume", &Zombie::bloodVolume)
        .field("bloodVolumeMax", &Zombie::bloodVolumeMax)
        .field("shield1", &Zombie::shield1)
        .field("shield2", &Zombie::shield2)
        .field("attackPower", &Zombie::attackPower)
        .field("plant", &Zombie::plant)
        .field("audioOfBeingAttacked", &Zombie::audioOfBeingAttacked)
        .field("audioIndex", &Zombie::audioIndex)
        .field("poison", &Zombie::poison)
        .field("cold", &Zombie::cold)
        .field("alive", &Zombie::alive)
        .field("sunPause", &Zombie::sunPause)
        .field("Drops", &Zombie::Drops)
        .field("head", &Zombie::head)
        .field("arm", &Zombie::arm)
        .field("CanbeReplace", &Zombie::CanbeReplace)
        .method("attack", &Zombie::attack)
        .method("PlayEatAudio", &Zombie::PlayEatAudio)
        .method("fallDown", &Zombie::fallDown)
        .method("disappear", &Zombie::disappear)
        .method("recover", &Zombie::recover)
        .method("hideArm", &Zombie::hideArm)
        .method("hideHead", &Zombie::hideHead)
        .method("die", &Zombie::die)
        .method("playAudioOfBeingAttacked", &Zombie::playAudioOfBeingAttacked)
        .method("beBurned", &Zombie::beBurned)
        .method("beSquashed", &Zombie::beSquashed)
        .method("BeBoomed", &Zombie::BeBoomed)
        .method("speedUp", &Zombie::speedUp)
        .method("poisoning", &Zombie::poisoning)
        .method("beCold", &Zombie::beCold)
        .method("SunPause", &Zombie::SunPause)
        .method("setPosRow", &Zombie::setPosRow)
        .method("highLight", &Zombie::highLight)
        .method("normalState", &Zombie::normalState)
        .method("SunContinue", &Zombie::SunContinue)
        .method("poisonHurt", &Zombie::poisonHurt)
        .method("StartToxicTime", &Zombie::StartToxicTime)
        .method("StartColdTime", &Zombie::StartColdTime);
}

void Zombie::awake() {
    myAnimator = getComponent<engine::Animator>();
    audioSource = getComponent<engine::AudioSource>();
}

void Zombie::start() {
    const int level = levelVolume(engine());
    // Only levels 4 and 5 add hit points: at level 4 the factor is 1.2, so 200 becomes 240, and
    // any fraction is cut off.
    if (level > 3) bloodVolume = static_cast<int>(static_cast<float>(bloodVolume) * (1.0f + 0.2f * static_cast<float>(level - 3)));
    oriSpeed = speed;
    // The random factor gives each zombie its own pace, between 1 and 1.5 at level 5. By default
    // ownSpeed() returns oriSpeed, so expiring effects go back to this pace and not to the nominal
    // `speed`.
    if (level > 1) oriSpeed = speed * engine().random().range(1.0f, 1.0f + 0.1f * static_cast<float>(level));
    if (engine::Animator* a = myAnimator.get()) a->speed *= oriSpeed;
    // Taken after the difficulty scaling, so recover() can heal up to the scaled amount.
    bloodVolumeMax = bloodVolume;
    ZManage = gameObject().scene().find("Zombie Management");
}

// ---- Row and draw layers ----

void Zombie::setPosRow(int pos) {
    pos_row = pos;
    const std::string layer = rowLayer(pos_row);
    // Claimed before `join` is worked out, because claimBand() may repack the scene and change
    // this zombie's own band_. On a first call band_ is still -1, so the zombie is not counted
    // among those already placed.
    const int claimed = claimBand(gameObject().scene());
    // Parts layered now join the zombie's current band before the whole zombie moves to the new one.
    const int join = std::max(band_, 0) * kBandOrders;
    band_ = std::max(band_, 0);
    std::vector<engine::Sprite*> parts;
    gatherDefaultSprites(gameObject(), parts);
    // The std::find test keeps a part that was already gathered from being listed twice, which
    // would shift its order twice.
    for (auto& drop : Drops)
        if (engine::GameObject* d = drop.get())
            for (engine::Sprite* s : d->getComponentsInChildren<engine::Sprite>(true))
                if (s->sortingLayer == "Default" && std::find(parts.begin(), parts.end(), s) == parts.end()) parts.push_back(s);
    for (engine::Sprite* s : parts) {
        s->sortingLayer = layer;
        s->sortingOrder += join;
        layeredSprites_.emplace_back(s);
        // The shadow and the falling parts get a layer and an order like the rest, but stay out of
        // the list that flashes and takes tints.
        if (s->gameObject().name() != "Shadow" && s->material.name == kHighlightMaterial &&
            !isDropPart(s->gameObject()))
            spriteRenderers.emplace_back(s);
    }
    for (auto& drop : Drops)
        if (engine::GameObject* d = drop.get())
            for (engine::ParticleSystem* p : d->getComponentsInChildren<engine::ParticleSystem>(true)) {
                p->sortingLayer = layer;
                p->sortingOrder += join;
                layeredParticles_.emplace_back(p);
            }
    // On a first call the parts count as band 0, so claiming band 3 adds 60 and a part with order
    // 5 ends at 65. On a later call new parts have first been raised to the old band, so one shift
    // suits them all.
    moveToBand(claimed);
    ++gameSession(engine()).zombieOrderOffset;
}

bool Zombie::isDropPart(const engine::GameObject& o) const {
    // Walks from the object up through its parents, so a part nested deep inside a drop counts
    // too. The loop ends before `p` is null, so an empty entry in Drops never matches.
    for (const engine::GameObject* p = &o; p; p = p->parent())
        for (auto& drop : Drops)
            if (drop.get() == p) return true;
    return false;
}

void Zombie::moveToBand(int band) {
    // Shifting by the difference keeps the order of the parts among themselves: from band 5 to
    // band 2 the shift is -60, and 107 becomes 47.
    const int shift = (band - band_) * kBandOrders;
    for (auto& ref : layeredSprites_)
        if (engine::Sprite* s = ref.get()) s->sortingOrder += shift;
    for (auto& ref : layeredParticles_)
        if (engine::ParticleSystem* p = ref.get()) p->sortingOrder += shift;
    band_ = band;
}

// The band above every zombie in the scene; when none is left, the zombies there are packed into
// the lowest bands, lowest first, and the band after them is returned.
int Zombie::claimBand(engine::Scene& scene) {
    std::vector<Zombie*> placed;
    scene.forEachObject([&](engine::GameObject& o) {
        for (Zombie* z : o.getComponents<Zombie>())
            if (z->band_ >= 0 && !o.destroyRequested()) placed.push_back(z);
    });
    int top = -1;
    for (Zombie* z : placed) top = std::max(top, z->band_);
    // Gaps left by removed zombies are not reused until the top band is taken; an empty scene
    // gives band 0.
    if (top + 1 < kBands) return top + 1;
    std::stable_sort(placed.begin(), placed.end(), [](Zombie* a, Zombie* b) { return a->band_ < b->band_; });
    int next = 0;
    // With bands 4, 17 and 998 in use, the zombies move to 0, 1 and 2 and the caller gets 3. If
    // there are more zombies than bands, the surplus shares the last one.
    for (Zombie* z : placed) z->moveToBand(std::min(next++, kBands - 1));
    return std::min(next, kBands - 1);
}

// ---- Walking, eating, the game-over line ----

void Zombie::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    engine::Animator* a = myAnimator.get();
    if (const Contact c = contactWith(o); c.is(Contact::Kind::Plant)) {
        Plant* p = c.plant;
        if (!a || p->row != pos_row) return;
        // With eatOffset 0.5 and the zombie at x 5, a plant at 5.4 is within reach and one at 5.6
        // is not. While Attack is set, another plant is ignored, so `plant` stays the one being
        // eaten.
        if (!(o.position().x < gameObject().position().x + eatOffset) || a->getBool("Attack")) return;
        a->setBool("Walk", false);
        a->setBool("Attack", true);
        plant = p;
        return;
    }
    if (o.compareTag("GameOverLine")) gameSession(engine()).events.raise(ZombieReachedHouse{});
}

void Zombie::onTriggerExit(engine::Collider& other) {
    Plant* p = contactWith(other).plant;
    // Only the plant being eaten ends the meal; leaving the collider of any other plant changes
    // nothing.
    if (!p || p != plant.get()) return;
    if (engine::Animator* a = myAnimator.get()) {
        a->setBool("Attack", false);
        a->setBool("Walk", true);
    }
}

void Zombie::attack() {
    if (Plant* p = plant.get()) p->beAttacked(Hit::bite(attackPower));
}

void Zombie::PlayEatAudio() { playOnce(kChompSound + std::to_string(engine().random().range(1, kChompSounds + 1))); }

// ---- Damage and healing ----

void Zombie::beAttacked(const Hit& hit) {
    if (!alive) return;
    if (Shield1* armour = wornArmour()) {
        armour->beAttacked(hit);  // it passes on what it cannot hold
    } else {
        bloodVolume -= hit.amount;
    }
    highLight();
    // Tested after both branches, because damage that breaking armour passes on can be fatal as
    // well. If the zombie is already dead by then, markDead() turns the extra die() into a no-op.
    if (bloodVolume <= 0) die();
}

void Zombie::playAudioOfBeingAttacked() {
    playOnce(audioOfBeingAttacked + std::to_string(audioIndex));
    audioIndex = audioIndex == 1 ? 2 : 1;
}

void Zombie::highLight() { flashSprites(spriteRenderers); }

void Zombie::recover(int blood) {
    // At full health the call ends before the effect is created. Otherwise healing stops at the
    // maximum: 190 of 200 plus 50 gives 200.
    if (bloodVolume >= bloodVolumeMax) return;
    engine().instantiate("Prefabs/Effects/Recover", gameObject().position(), {}, &gameObject());
    bloodVolume = std::min(bloodVolumeMax, bloodVolume + blood);
}

void Zombie::beBurned() {
    beAttacked(Hit::fire(kBurnDamage));
    // The chill's timer is not stopped here. When it runs out, thaw() finds `cold` already clear
    // and leaves `speed` alone; a new chill stops the old timer before starting its own.
    if (cold) {
        thaw();
        normalState();
    }
}

// ---- Deaths ----

bool Zombie::markDead() {
    if (!alive) return false;
    // Cleared before the event is raised, so a handler that hits this zombie again finds it dead
    // and cannot cause a second event.
    alive = false;
    gameSession(engine()).events.raise(ZombieDied{});
    return true;
}

void Zombie::die() {
    if (!markDead()) return;
    for (engine::GameObject* armour : {shield1.get(), shield2.get()})
        if (armour) gameObject().scene().destroy(armour);
    // A sun pause holds the animator at speed 0. normalState() sets it back to oriSpeed, without
    // which the death clip requested below would stand still.
    if (sunPause) {
        dropFlowerSun();
        normalState();
    }
    disableCollider();
    hideHead();
    playOnce(kHeadFallSound);
    if (engine::Animator* a = myAnimator.get()) a->setBool("Die", true);
}

void Zombie::hideHead() {
    engine::GameObject* h = head.get();
    if (h) h->setActive(false);
    // The falling head starts where the real one was. Without a head object it is still switched
    // on, at the place it already has; hideArm() treats the arm the same way with entry 1.
    if (!Drops.empty())
        if (engine::GameObject* d = Drops[0].get()) {
            if (h) d->setPosition(h->position());
            d->setActive(true);
        }
    playOnce(kHeadFallSound);
}

void Zombie::hideArm() {
    engine::GameObject* a = arm.get();
    if (a) a->setActive(false);
    if (Drops.size() > 1)
        if (engine::GameObject* d = Drops[1].get()) {
            if (a) d->setPosition(a->position());
            d->setActive(true);
        }
    playOnce(kHeadFallSound);
}

void Zombie::fallDown() { playOnce(kFallSound); }

void Zombie::disappear() { gameObject().scene().destroy(&gameObject()); }

// A dying body is no longer hurt by crushing or blasts: it has been counted and is on its way out.
void Zombie::beSquashed() {
    if (!alive) return;
    // Worn armour is bypassed: the damage comes straight off the body. A zombie with 2000 hit
    // points survives with 200, and one with exactly 1800 dies.
    bloodVolume -= kCrushDamage;
    if (bloodVolume > 0) return;
    markDead();
    if (sunPause) dropFlowerSun();
    gameObject().scene().destroy(&gameObject());
}

void Zombie::BeBoomed() {
    if (!alive) return;
    bloodVolume -= kCrushDamage;
    if (bloodVolume > 0) return;
    disableCollider();
    engine::Vec3 p = gameObject().position();
    // The ash takes its place and rotation from the zombie, so it is created before the removal,
    // and it is not given the zombie as its parent.
    engine().instantiate("Prefabs/Zombies/Ash/NormalAsh", {p.x + 0.3f, p.y + 0.3f, p.z}, gameObject().rotation());
    markDead();
    if (sunPause) dropFlowerSun();
    gameObject().scene().destroy(&gameObject());
}

std::string Zombie::stateName() const {
    // Checked first because die() sets Die but leaves Attack as it was, so a zombie killed while
    // eating would otherwise still report "eating".
    if (!alive) return "dying";
    const engine::Animator* a = myAnimator.get();
    return a && a->getBool("Attack") ? "eating" : "walking";
}

// ---- Helpers ----

void Zombie::dropFlowerSun() {
    engine::GameObject* parent = gameObject().scene().find("Sun Management");
    engine().instantiate("Prefabs/Sun/FlowerSun", gameObject().position(), {}, parent);
}

void Zombie::playOnce(const std::string& clip) {
    if (engine::AudioSource* s = audioSource.get()) s->playOneShot(engine::SoundPath(clip));
}

Shield1* Zombie::wornArmour() const {
    engine::GameObject* o = shield1.get();
    // Armour whose removal has been requested can still be found through the reference. Treating
    // it as gone sends the next hit to the body.
    if (!o || o->destroyRequested()) return nullptr;
    return o->getComponent<Shield1>();
}

void Zombie::disableCollider() {
    if (auto* c = getComponent<engine::Collider>()) c->setEnabled(false);
}

}  // namespace game
