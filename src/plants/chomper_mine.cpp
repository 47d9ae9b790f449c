/*
 * Springs a trap that works once: a zombie of the right row flips launched_, and launch() passes
 * the work from the head's own box to the tongue's box, then cuts the head loose from socket and
 * parent. From then on the tongue deals the damage by itself and reaches back through mouse only
 * to end the head. Missing references are skipped one by one, so a head without an animator or
 * tongue still detaches.
 */
#include "plants/chomper_mine.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "lawn/head_grid.h"
#include "physics/collider.h"
#include "plants/sensors.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

// ---- ChomperHead_Mine ----

void ChomperHead_Mine::describe(engine::TypeBuilder<ChomperHead_Mine>& t) {
    t.field("tongue", &ChomperHead_Mine::tongue).method("audioPlay", &ChomperHead_Mine::audioPlay);
}

void ChomperHead_Mine::audioPlay() {
    if (engine::AudioSource* s = audioSource.get()) s->play();
}

void ChomperHead_Mine::onTriggerEnter(engine::Collider& other) {
    Zombie* z = zombieIn(other);
    // Without the launched_ test, a second zombie in contact would run the whole hand-over again.
    if (launched_ || !z || z->pos_row != row) return;
    launch();
}

void ChomperHead_Mine::launch() {
    launched_ = true;
    if (engine::Animator* a = myAnimator.get()) a->setBool("boomed", true);
    if (engine::BoxCollider* box = collider()) box->setEnabled(false);
    if (engine::GameObject* t = tongue.get()) {
        if (auto* tip = t->getComponent<Chomper_Mine_tongue>()) tip->row = row;
        if (auto* box = t->getComponent<engine::BoxCollider>()) box->setEnabled(true);
    }
    // Off the mine for good: the socket takes a new head, and this one's end is no longer its.
    if (HeadGrid* g = myGrid.get()) {
        // The socket has to be freed while myGrid still points to it, before the reset below.
        g->havePlanted = false;
        if (PotatoMine* m = mine()) m->showMud(true);
    }
    myGrid = engine::Ref<HeadGrid>();
    gameObject().setParent(nullptr);
}

// ---- Chomper_Mine_tongue ----

void Chomper_Mine_tongue::describe(engine::TypeBuilder<Chomper_Mine_tongue>& t) {
    t.field("row", &Chomper_Mine_tongue::row).field("mouse", &Chomper_Mine_tongue::mouse);
}

void Chomper_Mine_tongue::onTriggerEnter(engine::Collider& other) {
    const Contact c = contactWith(other);
    // The hit is sized before the contact is sorted, but firstEnemy is cleared only where a hit is
    // dealt. Touching something else first therefore keeps the 1800 for the next zombie or armour;
    // later ones take 100.
    const Hit hit = Hit::shot(firstEnemy ? kFirstBite : kBite);
    switch (c.what) {
        case Contact::Kind::Zombie:
            c.zombie->beAttacked(hit);
            firstEnemy = false;
            break;
        case Contact::Kind::HeldArmour:
            c.armour->beAttacked(hit);
            firstEnemy = false;
            break;
        case Contact::Kind::Line:
            if (engine::GameObject* m = mouse.get())
                if (auto* head = m->getComponent<Head>()) head->die(DeathReason::Silent);
            break;
        default:
            break;
    }
}

}  // namespace game
