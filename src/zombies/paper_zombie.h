// PaperZombie: walks reading a newspaper held in front of it (a `Paper`, held armour with its own
// collider). When the paper is lost the zombie's "Drop" clip hides it (`lostPaper`) and the zombie
// flies into a rage (`annoy`): it cries out and runs on at kRage times its speed.
#pragma once

#include "zombies/zombie.h"

namespace game {

class PaperZombie : public Zombie {
public:
    static constexpr int kArmLoss = 100;
    static constexpr float kRage = 1.6f;

    engine::Ref<engine::GameObject> paper;  // the newspaper part

    static void describe(engine::TypeBuilder<PaperZombie>& t);

    void beAttacked(int hurt) override;
    void lostPaper();
    void annoy();
};

}  // namespace game
