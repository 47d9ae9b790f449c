/*
 * Turns the loss of hit points into visible wear. start() derives two thresholds from the full hit
 * points, beAttacked() compares the points before and after each hit with them, and showStage()
 * swaps the picture. The thresholds are 0 until start() has run, so a hit before that shows no
 * stage.
 */
#include "zombies/worn_armour.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "io/log.h"
#include "render/sprite.h"
#include "zombies/zombie.h"

namespace game {

namespace {

// True when this hit took the hit points from above `threshold` to it or below.
bool crossed(int threshold, int before, int after) { return threshold >= after && threshold < before; }

}  // namespace

void StagedArmour::describe(engine::TypeBuilder<StagedArmour>& t) {
    t.field("crack1", &StagedArmour::crack1)
        .field("crack2", &StagedArmour::crack2)
        .field("curBlood", &StagedArmour::curBlood)
        .field("hitSound", &StagedArmour::hitSound)
        .field("stage1", &StagedArmour::stage1)
        .field("stage2", &StagedArmour::stage2)
        .method("coneDamage1", &StagedArmour::coneDamage1)
        .method("coneDamage2", &StagedArmour::coneDamage2);
}

void StagedArmour::start() {
    // Multiplying before dividing loses less to rounding: 200 hit points give 400 / 3 = 133 here
    // and 200 / 3 = 66 below.
    crack1 = 2 * bloodVolume / 3;
    crack2 = bloodVolume / 3;
    if (hitSound.empty() || stage1.empty() || stage2.empty())
        engine::log::error("zombies: {} \"{}\" lacks {}{}{} in its template; it wears without them", typeName(),
                           gameObject().path(), hitSound.empty() ? "hitSound " : "", stage1.empty() ? "stage1 " : "",
                           stage2.empty() ? "stage2" : "");
    if (Zombie* z = zombie(); z && !hitSound.empty()) z->audioOfBeingAttacked = hitSound;
}

void StagedArmour::beAttacked(const Hit& hit) {
    curBlood = bloodVolume;
    bloodVolume -= hit.amount;
    if (breakIfSpent()) return;
    // The lower threshold comes first so that a hit across both ends on the last picture: with
    // thresholds 133 and 66, going from 200 to 50 sets only stage2. A hit starting exactly on a
    // threshold, such as 133 to 113, does not cross it again.
    if (crossed(crack2, curBlood, bloodVolume)) return coneDamage2();
    if (crossed(crack1, curBlood, bloodVolume)) coneDamage1();
}

void StagedArmour::coneDamage1() { showStage(stage1); }

void StagedArmour::coneDamage2() { showStage(stage2); }

void StagedArmour::showStage(const engine::SpritePath& picture) {
    if (picture.empty()) return;
    if (engine::Sprite* s = ownSprite()) s->setPicture(picture);
}

}  // namespace game
