// PoleZombie: runs in holding a pole and vaults over the first plant of its row that its sensor
// `det` (a poleDet on a child ahead of its feet) meets, once; then it walks and eats like any zombie.
// While it holds the pole it never eats; while it is in the air ("Jump") hits and crushing pass it
// by, though a blast still takes it. Its outer arm falls at half its starting hit points (`crack`),
// leaving the torn upper arm "Zombie_body/Zombie_outerarm_upper", and grows back when healed past 100.
// The vault clip calls playAudio (the whoosh), hidePole (as it lands, past the plant) and walk (at
// its end).
#pragma once

#include "zombies/zombie.h"

namespace engine {
class Sprite;
}

namespace game {

class PoleZombie : public Zombie {
public:
    static constexpr const char* kUpperArm = "Zombie_body/Zombie_outerarm_upper";
    static constexpr const char* kTornUpperArm = "Sprites/Zombies/NormalZombie/Zombie_outerarm_upper2";
    static constexpr int kArmRegrowth = 100;  // healed above this, the arm is back
    static constexpr const char* kVaultSound = "Sounds/Zombies/pole";

    engine::Ref<engine::GameObject> pole;  // the pole part, shown until the vault lands
    engine::Ref<engine::GameObject> det;   // the vault sensor ahead of it, hidden once it jumps
    int crack = 0;                         // the arm falls at or below this; half the starting hit points

    static void describe(engine::TypeBuilder<PoleZombie>& t);

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void beSquashed() override;
    void beAttacked(const Hit& hit) override;
    void hideArm() override;
    void recover(int blood) override;

    void jump();
    void walk();
    void playAudio();
    void hidePole();

    bool holdsPole() const;
    bool vaulting() const;

private:
    engine::Sprite* upperArm() const;
    bool armShown() const;
};

// The vault sensor: tells its pole zombie when a plant of the zombie's row comes within a stride.
class poleDet : public engine::Component {
public:
    engine::Ref<engine::GameObject> myz;  // its pole zombie

    static void describe(engine::TypeBuilder<poleDet>& t);
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
