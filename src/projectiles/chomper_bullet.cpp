/*
 * Bites a zombie or held armour on contact, with the effect applied after a short delay. onContact
 * sorts contacts by kind, and boom() starts the animation and sets boomState, so later targets are
 * ignored. After kBiteDelay the target is looked up again and handed to attack or attackShield2.
 */
#include "projectiles/chomper_bullet.h"

#include "anim/animator.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "physics/collider.h"
#include "time/time.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

namespace {

// The worn armour's object while it is there (not on its way out).
engine::GameObject* wornArmourOf(const Zombie& z) {
    engine::GameObject* o = z.shield1.get();
    return o && !o->destroyRequested() ? o : nullptr;
}

// Worn armour is reached by name: each kind of armour knows how it comes off.
void knockOff(engine::GameObject& armour) {
    for (auto& c : armour.components())
        if (c->hasMethod("drop")) {
            // Only the first component that has "drop" is called; armour without one is left as it
            // is.
            c->call("drop");
            return;
        }
}

}  // namespace

void ChomperBullet::describe(engine::TypeBuilder<ChomperBullet>& t) { t.method("playAudio", &ChomperBullet::playAudio); }

void ChomperBullet::onContact(const Contact& c) {
    switch (c.what) {
        case Contact::Kind::Zombie: {
            if (boomState || zombiesBullet) return;
            boom();
            // Held as a Ref because the zombie may be destroyed during the delay; get() then
            // yields null and the bite does nothing.
            engine::Ref<Zombie> target(c.zombie);
            engine().time().after(*this, kBiteDelay, [this, target] {
                if (Zombie* bitten = target.get()) attack(*bitten);
            });
            return;
        }
        case Contact::Kind::HeldArmour: {
            if (boomState || zombiesBullet) return;
            boom();
            engine::Ref<Shield2> target(c.armour);
            engine().time().after(*this, kBiteDelay, [this, target] {
                if (Shield2* held = target.get()) attackShield2(*held);
            });
            return;
        }
        // Not guarded by boomState, so the line removes the bullet even in the middle of a bite.
        case Contact::Kind::Line: engine().scene().destroy(&gameObject()); return;
        default: return;
    }
}

void ChomperBullet::boom() {
    if (auto* a = getComponent<engine::Animator>()) a->setBool("Boom", true);
    hideShadow();
    boomState = true;
}

void ChomperBullet::attack(Zombie& target) {
    // Worn armour takes the whole bite: it comes off and the wearer is not hurt.
    if (engine::GameObject* armour = wornArmourOf(target)) {
        knockOff(*armour);
        return;
    }
    if (!target.alive) return;  // died during the bite: nothing left to swallow
    // Tests the maximum, not what is left, so a big zombie already worn down still takes kBigBite
    // instead of being swallowed.
    if (target.bloodVolumeMax > kBigZombie) target.beAttacked(Hit::shot(kBigBite));
    else target.die();
}

void ChomperBullet::attackShield2(Shield2& target) {
    if (!target.gameObject().destroyRequested()) target.drop();
}

void ChomperBullet::playAudio() { playOwnSound(); }

}  // namespace game
