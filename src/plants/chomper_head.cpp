/*
 * Runs a meal as a small state machine whose state is held in the animator's "ChomperState", not
 * in the class. bite() drops back to 0, nibbles without changing the state, or swallows and starts
 * chew(), which waits and then sets 3; haveChewed() returns to 0.
 */
#include "plants/chomper_head.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"

namespace game {

void ChomperHead::describe(engine::TypeBuilder<ChomperHead>& t) {
    t.field("chewingTime", &ChomperHead::chewingTime)
        .method("bite", &ChomperHead::bite)
        .method("haveChewed", &ChomperHead::haveChewed)
        .method("playAudio", &ChomperHead::playAudio);
}

void ChomperHead::bite() {
    Zombie* z = eatZombie.get();
    if (!z || !z->alive) {
        setState(0);
        return;
    }
    // Judged by full, not remaining, hit points: a zombie of 2000 with 10 left is still nibbled,
    // one of exactly 1800 is swallowed.
    if (z->bloodVolumeMax <= kSwallowLimit) {
        z->beSquashed();
        setState(2);
        startRoutine(chew());
        return;
    }
    z->beAttacked(Hit::shot(kNibble));
}

engine::Routine ChomperHead::chew() {
    co_await engine::wait(chewingTime);
    setState(3);
}

void ChomperHead::haveChewed() { setState(0); }

void ChomperHead::playAudio() {
    if (engine::AudioSource* s = audioSource.get()) s->play();
}

int ChomperHead::chomperState() const {
    const auto* a = getComponent<engine::Animator>();
    // Without an animator this gives 0, the same value as after a finished meal.
    return a ? a->getInt("ChomperState") : 0;
}

void ChomperHead::setState(int state) {
    if (auto* a = getComponent<engine::Animator>()) a->setInt("ChomperState", state);
}

}  // namespace game
