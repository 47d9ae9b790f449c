// The plain zombie and the two plain kinds that lead a flag wave.
//  - NormalZombie: its outer forearm (`arm`) falls off once it is down to kArmLoss hit points,
//    leaving a torn sleeve on the upper arm part "Zombie_body/Zombie_outerarm_upper"; healed above
//    that, it grows the arm back and the sleeve is whole again.
//  - FlagZombie: 3 s after it arrives it waves its flag and every living zombie on the lawn (itself
//    included) speeds up for a while.
//  - HornZombie: blows its horn 3 s after it arrives and every 30 s after; each blast (the horn
//    clip's `sound` event) calls five more zombies onto the lawn.
#pragma once

#include "zombies/zombie.h"

namespace game {

class NormalZombie : public Zombie {
public:
    static constexpr int kArmLoss = 100;  // at or below this many hit points the arm is gone
    static constexpr const char* kUpperArm = "Zombie_body/Zombie_outerarm_upper";
    static constexpr const char* kTornUpperArm = "Sprites/Zombies/NormalZombie/Zombie_outerarm_upper2";

    void start() override;
    void beAttacked(const Hit& hit) override;
    void hideArm() override;
    void recover(int blood) override;

    // The sprite of a zombie's upper arm part, where its template has one; the other kinds with
    // the plain body swap its picture too.
    static engine::Sprite* upperArmOf(const engine::GameObject& zombie);
    static void tearUpperArm(const engine::GameObject& zombie);
    // `arm` is there and shown.
    static bool armShown(const Zombie& z);
};

class FlagZombie : public NormalZombie {
public:
    static constexpr float kStirDelay = 3;
    static constexpr float kStirFactor = 1.3f;
    static constexpr const char* kStirSound = "Sounds/Zombies/loadingbar_zombie";

    static void describe(engine::TypeBuilder<FlagZombie>& t);

    void start() override;
    void stir();
};

class HornZombie : public NormalZombie {
public:
    static constexpr float kFirstBlast = 3;
    static constexpr float kBlastEvery = 30;
    static constexpr const char* kHornSound = "Sounds/Zombies/horm";

    static void describe(engine::TypeBuilder<HornZombie>& t);

    void start() override;
    // Raises the horn ("Blow"); the horn clip's `sound` event is the blast itself.
    void blow();
    void sound();
};

}  // namespace game
