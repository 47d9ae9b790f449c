// The chomper head on a wall-nut: a neck that stretches out while zombies of its row stand in front
// (its `det` counter, a SelfZombieNumDet) and jaws (`mouse`) with their own animation and their own
// "ChomperState".
//
// ChomperHead_WallNut: the neck. "Attack" goes on when a zombie enters the counter while the jaws
// are ready and the neck is in; off when the counter empties. The neck clip's `flex` and `shrink`
// repeat the stretch while zombies stay.
// ChomperHead_WallNut_MouseDet: the jaws' sensor. A zombie of the head's row touching it is bitten
// next ("ChomperState" 1); as the bitten leave, the next in the list is bitten, and the jaws rest
// (0) when none is left.
// ChomperHead_WallNut_Mouse: the jaws. `stop` halts the neck, `bite` deals kBite, `bited` lets the
// neck go and draws it back; a zombie gone or dying is not bitten. A bite on worn armour of at most kBite points knocks it off and puts it
// on the nut: the armour's name is planted into the nut's helmet socket when that socket is free
// and the nut has a helmet of that name (on a tall nut, which has no helmet socket, or for armour
// no helmet is made of, the bite only deals its damage).
#pragma once

#include <vector>

#include "core/component.h"
#include "core/object.h"
#include "lawn/head.h"
#include "zombies/zombie.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class SelfZombieNumDet;

class ChomperHead_WallNut : public Head {
public:
    engine::Ref<engine::GameObject> mouse;  // the jaws, with their own animator
    engine::Ref<engine::GameObject> det;    // the counter of the zombies in front

    static void describe(engine::TypeBuilder<ChomperHead_WallNut>& t);

    void everyAlarm() override;
    void Ealarm() override;
    void flex();
    void shrink();

    int jawsState() const;

private:
    engine::Animator* neck() const;
    void setAttack(bool on);
};

class ChomperHead_WallNut_Mouse : public engine::Component {
public:
    static constexpr int kBite = 80;

    engine::Ref<Head> myPlant;  // the ChomperHead_WallNut
    engine::Ref<Zombie> eatZombie;

    static void describe(engine::TypeBuilder<ChomperHead_WallNut_Mouse>& t);

    void stop();
    void bite();
    void bited();
    void playAudio();

private:
    // Puts the name of worn armour the bite knocked off into the nut's free helmet socket.
    void steal(const std::string& armour);
};

class ChomperHead_WallNut_MouseDet : public engine::Component {
public:
    engine::Ref<engine::GameObject> mouse;
    engine::Ref<engine::GameObject> myPlant;  // the head
    std::vector<engine::Ref<Zombie>> zombies;

    static void describe(engine::TypeBuilder<ChomperHead_WallNut_MouseDet>& t);

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<Zombie> z;  // the zombie of the current contact
};

}  // namespace game
