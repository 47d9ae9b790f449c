// IceBlockZombie: a zombie frozen into a block of ice that walks on regardless. Its head part `hat`
// shows the block, which cracks as its hit points fall (IceIncomplete1 below 951, IceIncomplete2 at
// 600 or less, gone at 200 or less, with at most one stage per hit); once the ice is off, its arms
// and jaw show, and at 100 or less the outer arm is torn (NoArm). The looks are sprite-library labels
// of `hat` ("Head"/...) and `outerarm_upper` ("Arm"/"Incomplete"). Fire melts the ice fast. Every
// stage change flashes the frost glint of the parts under it that carry a FlashEffect, so the player
// sees the block give.
#pragma once

#include "zombies/zombie.h"

namespace game {

enum class IceBlockZombieState { IceCompete = 0, IceIncomplete1 = 1, IceIncomplete2 = 2, NoIce = 3, NoArm = 4 };

class IceBlockZombie : public Zombie {
public:
    static constexpr int kFirstCrack = 950;   // above this the block is whole
    static constexpr int kSecondCrack = 600;
    static constexpr int kIceGone = 200;
    static constexpr int kArmLoss = 100;

    // The looks the stages switch to: category, then label, on `hat` and on `outerarm_upper`.
    static constexpr const char* kHatCategory = "Head";
    static constexpr const char* kHatLabels[] = {"IceIncomplete1", "IceIncomplete2", "NoIce"};
    static constexpr const char* kArmCategory = "Arm";
    static constexpr const char* kTornArmLabel = "Incomplete";

    IceBlockZombieState iceState = IceBlockZombieState::IceCompete;
    engine::Ref<engine::GameObject> outerarm_upper;
    engine::Ref<engine::GameObject> outerarm_lower;
    engine::Ref<engine::GameObject> outerarm_hand;
    engine::Ref<engine::GameObject> hat;
    engine::Ref<engine::GameObject> jaw;

    static void describe(engine::TypeBuilder<IceBlockZombie>& t);

    void beAttacked(const Hit& hit) override;
    void beBurned() override;
    void hideHead() override;
    // The arms and jaw wait hidden in the ice; they take the row's draw layer and join the flashing
    // parts with the rest, so they draw in place and flash once the ice is off.
    void setPosRow(int pos) override;

    void iceDamage1();
    void iceDamage2();
    void fallIce();
    void fallArm();

private:
    void setLabel(engine::GameObject* part, const char* category, const char* label);
    void flashGlints();
};

}  // namespace game
