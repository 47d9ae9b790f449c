// ChomperHead: the chomper head on a chomper root (and on any root without a chomper form of its
// own). Its `Detection` sensor picks the zombie of its row and sets "ChomperState" 1; the lunge
// clip's `bite` then swallows a zombie of at most kSwallowLimit full hit points (crushed at once),
// chews it for `chewingTime` seconds (state 2) and lets the swallow clip's `haveChewed` end the meal
// (state 3 → 0). A bigger zombie is nibbled for kNibble a bite while the head stays in state 1.
// Guarantees: a target that is gone or already dying (no longer `alive`) is no meal: the head goes
// back to 0 without chewing and without touching it, so no death is counted twice.
#pragma once

#include "core/object.h"
#include "lawn/head.h"
#include "time/routine.h"
#include "zombies/zombie.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class ChomperHead : public Head {
public:
    static constexpr int kSwallowLimit = 1800;  // the largest full hit points swallowed whole
    static constexpr int kNibble = 20;          // a bite at a zombie too big to swallow

    engine::Ref<Zombie> eatZombie;  // the zombie being bitten; written by the Detection sensor
    float chewingTime = 42;         // seconds a swallowed zombie takes

    static void describe(engine::TypeBuilder<ChomperHead>& t);

    void bite();
    void haveChewed();
    void playAudio();

    int chomperState() const;

private:
    void setState(int state);
    engine::Routine chew();
};

}  // namespace game
