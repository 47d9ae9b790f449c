// NormalZombie: the plain zombie, and the base of the plain kinds that lead waves (the flag and the
// horn zombie). Its outer forearm (`arm`) falls off once it is down to kArmLoss hit points, leaving a
// torn sleeve on the upper arm part "Zombie_body/Zombie_outerarm_upper"; healed above that, it grows
// the arm back and the sleeve is whole again.
#pragma once

#include "zombies/zombie.h"

namespace game {

class NormalZombie : public Zombie {
public:
    static constexpr int kArmLoss = 100;  // at or below this many hit points the arm is gone
    static constexpr const char* kUpperArm = "Zombie_body/Zombie_outerarm_upper";
    static constexpr const char* kTornUpperArm = "Sprites/Zombies/NormalZombie/Zombie_outerarm_upper2";

    void start() override;
    void beAttacked(int hurt) override;
    void hideArm() override;
    void recover(int blood) override;

protected:
    // The sprite of the upper arm part, where the template has one.
    engine::Sprite* upperArm() const;
    bool armShown() const;
};

}  // namespace game
