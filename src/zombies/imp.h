// Imp: a small, quick zombie that never eats: the first touch of a plant of its own row destroys
// that plant outright. It yaps 1.5 s after it comes on, shrugs off cold, and a sun pause marks it
// without stopping it. It has no worn armour and nothing to drop: its head and arm stay on, and it
// dies without a sound of its own; its death clip calls playBoom, a little bang and the small cloud
// `BombCloudLittle` it goes up in, then disappear.
// Guarantees: every death path (a hit, crushing, a blast, a mower) counts the imp once and drops at
// most one flower sun.
#pragma once

#include "zombies/zombie.h"

namespace game {

class Imp : public Zombie {
public:
    static constexpr const char* kYawSound = "Sounds/Zombies/Imp";
    static constexpr const char* kBoomSound = "Sounds/Zombies/CarBoom";

    engine::Ref<engine::GameObject> BombCloudLittle;  // the small cloud part, hidden until playBoom

    static void describe(engine::TypeBuilder<Imp>& t);

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void hideArm() override {}
    void hideHead() override {}
    void die() override;
    void beAttacked(const Hit& hit) override;
    void beSquashed() override;
    void BeBoomed() override;
    void beCold() override {}
    void SunPause(float second) override;

    void impYaw();
    void playBoom();
};

}  // namespace game
