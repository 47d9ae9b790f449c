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

    void beAttacked(const Hit& hit) override;
    void lostPaper();
    void annoy();

protected:
    // The rage outlasts every status effect: an expiring chill or speed-up returns it to its angry pace.
    float ownSpeed() const override { return rageSpeed_ > 0 ? rageSpeed_ : oriSpeed; }

private:
    float rageSpeed_ = 0;  // the unchilled pace annoy set; 0 while calm
};

}  // namespace game
