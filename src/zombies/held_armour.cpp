/*
 * Tracks the wear of three kinds of held armour and what follows when one is lost. For the door
 * and the paper, start derives two thresholds from the starting hit points, beAttacked compares
 * the remaining points with them to choose a picture, and drop runs at 0 or below. The door
 * changes its picture on crossing a threshold, while the paper goes by where its points now stand.
 * The scissors have only their own sound and an extra step in drop.
 */
#include "zombies/held_armour.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/registry.h"
#include "render/sprite.h"
#include "zombies/zombie.h"

namespace game {

namespace {
// True when this hit took the hit points from above `threshold` to it or below.
bool crossed(int threshold, int before, int after) { return threshold >= after && threshold < before; }
}  // namespace

// ---- Door ----

void Door::describe(engine::TypeBuilder<Door>& t) {
    t.field("crackedPoint1", &Door::crackedPoint1)
        .field("crackedPoint2", &Door::crackedPoint2)
        .field("curBlood", &Door::curBlood)
        .method("doorDamage1", &Door::doorDamage1)
        .method("doorDamage2", &Door::doorDamage2);
}

void Door::start() {
    Shield2::start();
    // Multiplying before dividing matters in integers, as 2 / 3 alone would be 0. A door starting
    // with 500 gets 333 here and 166 below.
    crackedPoint1 = 2 * bloodVolume / 3;
    crackedPoint2 = bloodVolume / 3;
    audioOfBeingAttacked = kMetalHit;
}

void Door::beAttacked(const Hit& hit) {
    // Must be saved before the base call lowers bloodVolume, or no crossing could be seen.
    curBlood = bloodVolume;
    Shield2::beAttacked(hit);  // loses the door at 0 or below
    if (bloodVolume <= 0) return drop();
    // The deeper stage is tested first, so a hit that crosses both thresholds goes straight to it:
    // with thresholds 200 and 100, a fall from 300 to 80 shows door3 and never door2.
    if (crossed(crackedPoint2, curBlood, bloodVolume)) return doorDamage2();
    if (crossed(crackedPoint1, curBlood, bloodVolume)) doorDamage1();
}

void Door::drop() {
    if (!loseOnce()) return;
    if (engine::Animator* a = zombieAnimator()) a->setBool("LostDoor", true);
    if (Zombie* z = zombie()) z->eatOffset = kLostReach;
    disableOwnCollider();
}

void Door::doorDamage1() {
    if (engine::Sprite* s = ownSprite()) s->setPicture("Sprites/Zombies/DoorZombie/door2");
}

void Door::doorDamage2() {
    if (engine::Sprite* s = ownSprite()) s->setPicture("Sprites/Zombies/DoorZombie/door3");
}

// ---- Paper ----

void Paper::describe(engine::TypeBuilder<Paper>& t) {
    t.field("crackedPoint1", &Paper::crackedPoint1)
        .field("crackedPoint2", &Paper::crackedPoint2)
        .method("paperDamage1", &Paper::paperDamage1)
        .method("paperDamage2", &Paper::paperDamage2);
}

void Paper::start() {
    Shield2::start();
    crackedPoint1 = 2 * bloodVolume / 3;
    crackedPoint2 = bloodVolume / 3;
}

// The stage picture is set again on every hit below a threshold: a torn paper stays torn.
void Paper::beAttacked(const Hit& hit) {
    // Subtracts here instead of calling Shield2::beAttacked, so a change to that method does not
    // reach the paper.
    bloodVolume -= hit.amount;
    highLight();
    if (bloodVolume <= 0) return drop();
    // Points at or below crackedPoint2 are below crackedPoint1 too, so testing in the other order
    // would never reach the second picture.
    if (crackedPoint2 >= bloodVolume) return paperDamage2();
    if (crackedPoint1 >= bloodVolume) paperDamage1();
}

void Paper::drop() {
    if (!loseOnce()) return;
    if (sunPause) dropFlowerSun();
    disableOwnCollider();
    if (engine::Animator* a = zombieAnimator()) a->setBool("Drop", true);
    if (engine::AudioSource* s = audioSource.get()) s->play();
}

void Paper::paperDamage1() {
    if (engine::Sprite* s = ownSprite()) s->setPicture("Sprites/Zombies/PaperZombie/Zombie_paper2");
}

void Paper::paperDamage2() {
    if (engine::Sprite* s = ownSprite()) s->setPicture("Sprites/Zombies/PaperZombie/Zombie_paper3");
}

// ---- ZombieScissor ----

void ZombieScissor::describe(engine::TypeBuilder<ZombieScissor>& t) { t.field("crackedPoint1", &ZombieScissor::crackedPoint1); }

void ZombieScissor::start() {
    Shield2::start();
    audioOfBeingAttacked = kMetalHit;
}

void ZombieScissor::drop() {
    // Tested before the base drop, so a repeated call neither drops the scissors again nor sets
    // "Walk" again.
    if (!alive) return;
    Shield2::drop();
    if (engine::Animator* a = zombieAnimator()) a->setBool("Walk", true);
}

}  // namespace game
