// ChomperBullet: a flying mouth. On the first zombie or held armour it touches it stops and bites
// ("Boom" plays the bite; its clip calls playAudio as the jaws snap and disappear when it is over).
// The bite lands 0.6 s of game time later, so a paused game bites nobody:
//  - a zombie still wearing armour loses that armour and nothing else;
//  - a zombie of more than 9999 maximum hit points takes 500;
//  - any other zombie is swallowed whole, whatever its hit points;
//  - a zombie gone or dead by then is left alone; held armour still there is torn away.
// The disappear line removes a flying mouth at once.
#pragma once

#include "projectiles/straight_bullet.h"

namespace game {

class ChomperBullet : public StraightBullet {
public:
    static constexpr float kBiteDelay = 0.6f;
    static constexpr int kBigZombie = 9999;  // above this maximum a zombie is too big to swallow
    static constexpr int kBigBite = 500;

    static void describe(engine::TypeBuilder<ChomperBullet>& t);

    void boom() override;
    void attack(Zombie& target) override;
    void attackShield2(Shield2& target) override;
    void playAudio();

protected:
    void onContact(const Contact& c) override;
};

}  // namespace game
