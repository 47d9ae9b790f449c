// The held armour kinds. Each shows two damage stages (two thirds and one third of its starting hit
// points) and is lost in its own way:
//  - Door: stays in the zombie's hands without a collider; the zombie's clips show the loss
//    ("LostDoor") and it bites from 0.6 ahead from then on. A door drops no sun.
//  - Paper: stays attached without a collider; the zombie's clips hide it and enrage the zombie
//    ("Drop"); a sun-marked paper drops a flower sun; it plays its own tearing sound.
//  - ZombieScissor: removed like any held armour; its gardener walks on ("Walk").
#pragma once

#include "zombies/shield2.h"

namespace game {

// The hit sound of held metal (a door, the scissors); "1" or "2" is added.
inline constexpr const char* kMetalHit = "Sounds/Zombies/buckethit";

class Door : public Shield2 {
public:
    static constexpr float kLostReach = 0.6f;  // the zombie's reach once the door is lost

    int crackedPoint1 = 0;
    int crackedPoint2 = 0;
    int curBlood = 0;  // hit points before the current hit

    static void describe(engine::TypeBuilder<Door>& t);

    void start() override;
    void beAttacked(const Hit& hit) override;
    void drop() override;
    void doorDamage1();
    void doorDamage2();
};

class Paper : public Shield2 {
public:
    int crackedPoint1 = 0;
    int crackedPoint2 = 0;

    static void describe(engine::TypeBuilder<Paper>& t);

    void start() override;
    void beAttacked(const Hit& hit) override;
    void drop() override;
    void paperDamage1();
    void paperDamage2();
};

class ZombieScissor : public Shield2 {
public:
    int crackedPoint1 = 0;  // carried; the shears show no stages

    static void describe(engine::TypeBuilder<ZombieScissor>& t);

    void start() override;
    void drop() override;
};

}  // namespace game
