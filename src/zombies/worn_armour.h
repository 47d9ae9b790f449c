// Cone and Bucket: worn armour with two damage stages. The first stage shows at two thirds of the
// starting hit points, the second at one third; a hit that crosses both shows the second at once,
// and a hit that breaks the armour passes its remainder into the zombie instead.
// On the first frame each sets its zombie's hit sound to its material (plastic or metal).
#pragma once

#include "zombies/shield1.h"

namespace game {

class Cone : public Shield1 {
public:
    int crack1 = 0;    // stage 1 at or below this
    int crack2 = 0;    // stage 2 at or below this
    int curBlood = 0;  // hit points before the current hit

    static void describe(engine::TypeBuilder<Cone>& t);

    void start() override;
    void beAttacked(int hurt) override;
    void coneDamage1();
    void coneDamage2();
};

class Bucket : public Shield1 {
public:
    int crack1 = 0;
    int crack2 = 0;
    int curBlood = 0;

    static void describe(engine::TypeBuilder<Bucket>& t);

    void start() override;
    void beAttacked(int hurt) override;
    void coneDamage1();
    void coneDamage2();
};

}  // namespace game
