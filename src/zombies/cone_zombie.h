// ConeZombie: a plain-bodied zombie with a traffic cone on its head. The cone is not worn armour:
// it is part of the zombie's own hit points and only shows how many are left. The cone cracks at
// kCrack1 and kCrack2 and falls off at kConeFalls; the forearm falls at kArmLoss, as a plain
// zombie's does, but a healed cone zombie does not grow it back. Hits sound like a cone while the
// cone is there, like a body after.
#pragma once

#include "zombies/zombie.h"

namespace game {

class ConeZombie : public Zombie {
public:
    static constexpr int kCrack1 = 500;
    static constexpr int kCrack2 = 350;
    static constexpr int kConeFalls = 200;
    static constexpr int kArmLoss = 100;
    static constexpr const char* kConeHit = "Sounds/Zombies/conehit";
    static constexpr const char* kCone2 = "Sprites/Zombies/ConeZombie/Zombie_cone2";
    static constexpr const char* kCone3 = "Sprites/Zombies/ConeZombie/Zombie_cone3";

    engine::Ref<engine::GameObject> cone;  // the cone part
    int curBlood = 0;                      // hit points before the current hit

    static void describe(engine::TypeBuilder<ConeZombie>& t);

    void awake() override;
    void beAttacked(const Hit& hit) override;
    void hideArm() override;
    void coneDamage1();
    void coneDamage2();
    void fallCone();

private:
    void setConePicture(const char* picture);
};

}  // namespace game
